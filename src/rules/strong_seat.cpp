#include "rules/strong_seat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "rules/candidate_race.h"
#include "rules/deal_sampler.h"
#include "rules/score_rules.h"

namespace rules {

namespace {

// Insertion sort of the first n entries: a hand's few cards, without the general sort's code.
template <class Less>
void sortFirst(std::array<int, 5>& items, int n, Less less) {
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && less(items[static_cast<std::size_t>(j)],
                                      items[static_cast<std::size_t>(j - 1)]);
             --j) {
            std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(j - 1)]);
        }
    }
}

// Gains are changes of the chance to win the game, in ten-thousandths, so that totals over
// deals stay whole numbers and equal totals are truly equal.
constexpr double kGainScale = 10000.0;

// What making trump must be expected to gain per deal, in those units, over passing, which
// leaves the choice to the other seats. Measured in whole games: 1.5 in a hundred of the
// game's chance won more games than nothing or twice as much.
constexpr long kMakeTrumpMargin = 150;

// A card's worth in one deal: its gain, and below that, on equal gains, one for each trick the
// seat's team takes once the makers have three. Open-card play counts a fourth trick as worth
// nothing, but seats do misplay: a defence that kept the makers to three is one slip from
// setting them, makers with four are one slip from still making it. Telling three from four
// won a little more in whole games; telling two from fewer as well won no more, for a fifth more
// time.
constexpr int kGainOverTricks = 16;

int slotOf(const SeatHand& hand, int value) {
    for (int slot = 0; slot < 5; ++slot) {
        if (hand.occupied(slot) && hand.values[static_cast<std::size_t>(slot)] == value) {
            return slot;
        }
    }
    return -1;
}

// The cards a dealer would think of giving up: the lowest of each plain suit it holds, or its
// lowest trump when it holds nothing else; cheapest first. Values in, values out.
int discardChoices(CardSet hand, const TrumpOrder& order, std::array<int, 5>& choices) {
    const CardSet ranks = order.ranksOf(hand);
    std::array<int, 5> found{};
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet plain = ranks & order.suitRanks(suit) & ~TrumpOrder::kTrumps;
        if (plain != 0) {
            found[static_cast<std::size_t>(n++)] = lowestRank(plain);
        }
    }
    if (n == 0 && ranks != 0) {
        found[static_cast<std::size_t>(n++)] = lowestRank(ranks);
    }
    sortFirst(found, n, [&](int a, int b) { return order.strength(a) < order.strength(b); });
    for (int i = 0; i < n; ++i) {
        choices[static_cast<std::size_t>(i)] = order.valueOf(found[static_cast<std::size_t>(i)]);
    }
    return n;
}

// The first lead of a hand as a seat makes it without seeing the other hands: a maker its
// highest trump, a defender its highest plain card (its lowest trump when it holds no other).
// Solving the whole hand open-card would let the leader choose the one lead that the deal
// punishes least, which no real leader can: between Strong seats that made the trump decisions
// too hopeful for the dealer's opponents, whose seat leads first, and too gloomy for the
// dealer's team. Ranks in, a rank out.
int blindOpeningLead(CardSet hand, const TrumpOrder& order, bool makerLeads) {
    const CardSet trumps = hand & TrumpOrder::kTrumps;
    const CardSet plain = hand & ~TrumpOrder::kTrumps;
    if (!makerLeads && plain == 0) {
        return lowestRank(trumps);
    }
    const CardSet from = makerLeads && trumps != 0 ? trumps : plain;
    int lead = lowestRank(from);
    for (CardSet rest = from; rest != 0; rest &= rest - 1) {
        if (order.strength(lowestRank(rest)) > order.strength(lead)) {
            lead = lowestRank(rest);
        }
    }
    return lead;
}

// Another dealer's give-up, as the seat imagines it: its cheapest plain card.
int likelyDiscard(CardSet hand, const TrumpOrder& order) {
    std::array<int, 5> choices{};
    discardChoices(hand, order, choices);
    return choices[0];
}

}  // namespace

StrongSeat::StrongSeat(StrongSamples samples) : samples_(samples) {}

StrongSeat::Gains StrongSeat::gainsFor(const SeatView& view, int myTeam, int maker, bool alone) {
    if (odds_.target() != view.variant.pointsToWin) {
        odds_ = GameOdds(view.variant.pointsToWin);
    }
    const int us = view.score[static_cast<std::size_t>(myTeam)];
    const int them = view.score[static_cast<std::size_t>(1 - myTeam)];
    const double now = odds_.winChance(us, them);
    Gains gains{};
    for (int tricks = 0; tricks <= 5; ++tricks) {
        const bool teamOneMakes = teamOf(maker) == 0;
        const int team1 = teamOneMakes ? tricks : 5 - tricks;
        const HandScore score = pointsOfHand(maker + 1, team1, 5 - team1, alone);
        const int mine = myTeam == 0 ? score.team1 : score.team2;
        const int theirs = myTeam == 0 ? score.team2 : score.team1;
        const double after = odds_.winChance(us + mine, them + theirs);
        gains[static_cast<std::size_t>(tricks)] =
            static_cast<int>(std::lround(kGainScale * (after - now)));
    }
    return gains;
}

StrongSeat::MakerGains StrongSeat::makerGains(const SeatView& view, int me) {
    return {gainsFor(view, teamOf(me), me, false), gainsFor(view, teamOf(me), me, true)};
}

int StrongSeat::outcome(const PlayState& state, int atMost) {
    if (atMost < 3 || !solver_.makersReach(state, 3)) {
        return 0;
    }
    return atMost == 5 && solver_.makersReach(state, 5) ? 5 : 3;
}

int StrongSeat::makersTricks(const PlayState& state) {
    if (!solver_.makersReach(state, 3)) {
        return 0;
    }
    if (solver_.makersReach(state, 5)) {
        return 5;
    }
    return solver_.makersReach(state, 4) ? 4 : 3;
}

int StrongSeat::handOutcome(std::array<CardSet, 4> hands, int dealer, int trump, int maker,
                            bool alone, int atMost) {
    const int sitOut = alone ? (maker + 2) % 4 : -1;
    solver_.setHand({trump, teamOf(maker), sitOut});
    if (sitOut >= 0) {
        hands[static_cast<std::size_t>(sitOut)] = 0;
    }
    const TrumpOrder& order = solver_.order();
    PlayState s;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        s.hands[seat] = order.ranksOf(hands[seat]);
    }
    s.leader = s.toPlay = firstLeaderIndex(dealer, sitOut);
    if (!solver_.complete(s)) {
        return 0;
    }
    solver_.play(s, blindOpeningLead(s.hands[static_cast<std::size_t>(s.leader)], order,
                                     teamOf(s.leader) == teamOf(maker)));
    return outcome(s, atMost);
}

void StrongSeat::addMakerGains(MakerTotals& totals, const std::array<CardSet, 4>& hands, int dealer,
                               int trump, int me, const MakerGains& gains, bool aloneAllowed) {
    const int withPartner = handOutcome(hands, dealer, trump, me, false, 5);
    totals.withPartner += gains.withPartner[static_cast<std::size_t>(withPartner)];
    if (aloneAllowed) {
        // Without the partner's cards the maker takes no more than with them, so only what
        // the partner's hand reached is asked again.
        const int alone = handOutcome(hands, dealer, trump, me, true, withPartner);
        totals.alone += gains.alone[static_cast<std::size_t>(alone)];
    }
}

bool StrongSeat::ordersUp(const SeatView& view) {
    return decide(view, Question::OrderUp).yes;
}

std::string StrongSeat::namesSuit(const SeatView& view) {
    return decide(view, Question::NameSuit).suit;
}

int StrongSeat::givesUp(const SeatView& view) {
    return decide(view, Question::GiveUp).slot;
}

bool StrongSeat::goesAlone(const SeatView& view) {
    return decide(view, Question::GoAlone).yes;
}

int StrongSeat::plays(const SeatView& view) {
    return decide(view, Question::Play).slot;
}

const StrongAnswer& StrongSeat::decide(const SeatView& view, Question question) {
    begin(view, question);
    step(std::numeric_limits<int>::max());
    return thought_.answer;
}

const StrongSeat::Steps& StrongSeat::stepsOf(Question question) {
    // In the order of Question.
    static_assert(static_cast<int>(Question::OrderUp) == 0 &&
                  static_cast<int>(Question::Play) == 4);
    static constexpr std::array<Steps, 5> kSteps{{
        {&StrongSeat::beginOrderUp, &StrongSeat::orderUpDeal, &StrongSeat::finishOrderUp},
        {&StrongSeat::beginNameSuit, &StrongSeat::nameSuitDeal, &StrongSeat::finishNameSuit},
        {&StrongSeat::beginGiveUp, &StrongSeat::giveUpDeal, &StrongSeat::finishGiveUp},
        {&StrongSeat::beginGoAlone, &StrongSeat::goAloneDeal, &StrongSeat::finishGoAlone},
        {&StrongSeat::beginPlay, &StrongSeat::playDeal, &StrongSeat::finishPlay},
    }};
    return kSteps[static_cast<std::size_t>(question)];
}

void StrongSeat::begin(const SeatView& view, Question question) {
    Thought& t = thought_;
    t = Thought{};
    t.question = question;
    t.finished = false;
    t.view = view;
    // The table's log is written only by the call that made the view.
    t.view.log = nullptr;
    (this->*stepsOf(question).begin)();
}

bool StrongSeat::step(int deals) {
    Thought& t = thought_;
    while (!t.finished) {
        if (!wantsMoreDeals()) {
            finish();
            break;
        }
        if (deals <= 0) {
            break;
        }
        --deals;
        lookAtDeal();
        ++t.dealsSeen;
    }
    return t.finished;
}

bool StrongSeat::wantsMoreDeals() const {
    const Thought& t = thought_;
    if (t.dealsSeen >= t.dealsWanted) {
        return false;
    }
    return t.question != Question::Play || (t.race.runners() > 1 && !t.contradicted);
}

void StrongSeat::lookAtDeal() {
    (this->*stepsOf(thought_.question).deal)();
}

void StrongSeat::finish() {
    (this->*stepsOf(thought_.question).finish)();
    thought_.finished = true;
}

void StrongSeat::beginOrderUp() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    t.trump = suitIndex(view.turnedSuit);
    if (t.trump == kNoSuit || view.turnedCard == 0) {
        t.answer.yes = false;
        t.finished = true;
        return;
    }
    t.k = knowledgeOf(view);
    const TrumpOrder& order = solver_.orderFor(t.trump);
    t.turned = cardBit(view.turnedCard);
    t.aloneAllowed = view.variant.aloneAllowed;
    t.gains = makerGains(view, t.k.me);

    // As dealer the seat will choose its give-up knowing only its own cards, so each choice is
    // judged over the same deals; another dealer is imagined giving up its cheapest card.
    t.nChoices = t.k.dealer == t.k.me ? discardChoices(t.k.mine, order, t.choices) : 1;
    t.stream = PositionStream(positionSeed(view, Question::OrderUp));
    t.dealsWanted = samples_.bid;
}

void StrongSeat::orderUpDeal() {
    Thought& t = thought_;
    const SeatKnowledge& k = t.k;
    const TrumpOrder& order = solver_.orderFor(t.trump);
    const std::array<CardSet, 4> hands = sampleHands(k, t.stream);
    for (int c = 0; c < t.nChoices; ++c) {
        std::array<CardSet, 4> dealt = hands;
        CardSet& dealerHand = dealt[static_cast<std::size_t>(k.dealer)];
        const int given = k.dealer == k.me ? t.choices[static_cast<std::size_t>(c)]
                                           : likelyDiscard(dealerHand, order);
        dealerHand = (dealerHand | t.turned) & ~cardBit(given);
        addMakerGains(t.totals[static_cast<std::size_t>(c)], dealt, k.dealer, t.trump, k.me,
                      t.gains, t.aloneAllowed);
    }
}

void StrongSeat::finishOrderUp() {
    Thought& t = thought_;
    long best = t.totals[0].best(t.aloneAllowed);
    for (int c = 1; c < t.nChoices; ++c) {
        best = std::max(best, t.totals[static_cast<std::size_t>(c)].best(t.aloneAllowed));
    }
    t.answer.yes = best > kMakeTrumpMargin * samples_.bid;
}

void StrongSeat::beginNameSuit() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    t.k = knowledgeOf(view);
    t.trump = suitIndex(view.turnedSuit);  // the suit turned down, which cannot be named
    t.aloneAllowed = view.variant.aloneAllowed;
    t.gains = makerGains(view, t.k.me);
    t.stream = PositionStream(positionSeed(view, Question::NameSuit));
    t.dealsWanted = samples_.bid;
}

void StrongSeat::nameSuitDeal() {
    Thought& t = thought_;
    const std::array<CardSet, 4> hands = sampleHands(t.k, t.stream);
    for (int suit = 0; suit < 4; ++suit) {
        if (suit != t.trump) {
            addMakerGains(t.totals[static_cast<std::size_t>(suit)], hands, t.k.dealer, suit, t.k.me,
                          t.gains, t.aloneAllowed);
        }
    }
}

void StrongSeat::finishNameSuit() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    const SeatKnowledge& k = t.k;
    const int turnedDown = t.trump;
    const bool aloneAllowed = t.aloneAllowed;
    const std::array<MakerTotals, 5>& totals = t.totals;
    int bestSuit = kNoSuit;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit != turnedDown &&
            (bestSuit == kNoSuit ||
             totals[static_cast<std::size_t>(suit)].best(aloneAllowed) >
                 totals[static_cast<std::size_t>(bestSuit)].best(aloneAllowed))) {
            bestSuit = suit;
        }
    }
    if (bestSuit == kNoSuit) {
        t.answer.suit.clear();
        return;
    }
    // The dealer passing last has the hand dealt again, worth exactly nothing, unless the
    // table's rules make it name a suit.
    const bool dealerLast = k.me == k.dealer && view.passes >= 7;
    if (dealerLast && view.variant.allPass == Variant::AllPass::DealerNames) {
        t.answer.suit.assign(1, suitLetter(bestSuit).letters().front());
        return;
    }
    const long margin = dealerLast ? 0 : kMakeTrumpMargin * samples_.bid;
    const long best = totals[static_cast<std::size_t>(bestSuit)].best(aloneAllowed);
    if (best > margin) {
        t.answer.suit.assign(1, suitLetter(bestSuit).letters().front());
    } else {
        t.answer.suit.clear();
    }
}

void StrongSeat::beginGiveUp() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    t.trump = suitIndex(view.trump.empty() ? view.turnedSuit : view.trump);
    t.k = knowledgeOf(view);
    if (t.trump == kNoSuit || view.turnedCard == 0 || t.k.mine == 0) {
        t.answer.slot = 0;
        t.finished = true;
        return;
    }
    const TrumpOrder& order = solver_.orderFor(t.trump);
    t.turned = cardBit(view.turnedCard);
    t.maker = view.maker >= 1 ? view.maker - 1 : t.k.me;
    t.aloneAllowed = view.variant.aloneAllowed && t.maker == t.k.me;
    t.gains = makerGains(view, t.k.me);
    t.others = gainsFor(view, teamOf(t.k.me), t.maker, false);
    t.nChoices = discardChoices(t.k.mine, order, t.choices);
    t.stream = PositionStream(positionSeed(view, Question::GiveUp));
    t.dealsWanted = samples_.bid;
}

void StrongSeat::giveUpDeal() {
    Thought& t = thought_;
    const SeatKnowledge& k = t.k;
    const std::array<CardSet, 4> hands = sampleHands(k, t.stream);
    for (int c = 0; c < t.nChoices; ++c) {
        std::array<CardSet, 4> dealt = hands;
        dealt[static_cast<std::size_t>(k.me)] =
            (k.mine | t.turned) & ~cardBit(t.choices[static_cast<std::size_t>(c)]);
        MakerTotals& totals = t.totals[static_cast<std::size_t>(c)];
        if (t.maker == k.me) {
            addMakerGains(totals, dealt, k.dealer, t.trump, k.me, t.gains, t.aloneAllowed);
        } else {
            totals.withPartner += t.others[static_cast<std::size_t>(
                handOutcome(dealt, k.dealer, t.trump, t.maker, false, 5))];
        }
    }
}

void StrongSeat::finishGiveUp() {
    Thought& t = thought_;
    int best = 0;
    for (int c = 1; c < t.nChoices; ++c) {
        if (t.totals[static_cast<std::size_t>(c)].best(t.aloneAllowed) >
            t.totals[static_cast<std::size_t>(best)].best(t.aloneAllowed)) {
            best = c;
        }
    }
    const int slot = slotOf(t.view.hand, t.choices[static_cast<std::size_t>(best)]);
    t.answer.slot = slot >= 0 ? slot : 0;
}

void StrongSeat::beginGoAlone() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    t.answer.yes = false;
    if (!view.variant.aloneAllowed) {
        t.finished = true;
        return;
    }
    t.k = knowledgeOf(view);
    // Once the first card is down the question comes too late to be worth the risk.
    if (!t.k.trumpMade || t.k.tricksLeft < 5 || t.k.trickSize > 0) {
        t.finished = true;
        return;
    }
    t.gains = makerGains(view, t.k.me);
    t.stream = PositionStream(positionSeed(view, Question::GoAlone));
    t.dealsWanted = samples_.bid;
}

void StrongSeat::goAloneDeal() {
    Thought& t = thought_;
    addMakerGains(t.totals[0], sampleHands(t.k, t.stream), t.k.dealer, t.k.setting.trump, t.k.me,
                  t.gains, true);
}

void StrongSeat::finishGoAlone() {
    Thought& t = thought_;
    t.answer.yes = t.totals[0].alone > t.totals[0].withPartner;
}

void StrongSeat::beginPlay() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    auto answerAtOnce = [&t](int slot) {
        t.answer.slot = slot;
        t.finished = true;
    };
    if (view.legal.empty()) {
        answerAtOnce(pick::firstCard(view.hand));
        return;
    }
    if (view.legal.size() == 1) {
        answerAtOnce(view.legal[0]);
        return;
    }
    t.k = knowledgeOf(view);
    const SeatKnowledge& k = t.k;
    if (!k.trumpMade) {
        answerAtOnce(view.legal[0]);
        return;
    }
    solver_.setHand(k.setting);
    const TrumpOrder& order = solver_.order();

    // The cards worth telling apart: those that no card out of the seat's sight splits.
    std::array<CardSet, 4> lumped{};
    lumped[static_cast<std::size_t>(k.me)] = k.mine;
    lumped[static_cast<std::size_t>((k.me + 1) % 4)] |= k.unseen;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != k.me) {
            lumped[static_cast<std::size_t>((k.me + 1) % 4)] |=
                k.known[static_cast<std::size_t>(seat)];
        }
    }
    t.root = positionOf(k, lumped, solver_);
    const int n = t.root.toPlay == k.me ? solver_.distinctMoves(t.root, t.moves) : 0;
    if (n == 0) {
        answerAtOnce(view.legal[0]);
        return;
    }
    t.nMoves = n;
    // On equal averages: a leader plays its strongest card, a follower its cheapest, a plain
    // card before a trump.
    const bool leading = k.trickSize == 0;
    t.leading = leading;
    auto preferred = [&](int a, int b) {
        if (leading) {
            return order.strength(a) > order.strength(b);
        }
        if (TrumpOrder::isTrump(a) != TrumpOrder::isTrump(b)) {
            return !TrumpOrder::isTrump(a);
        }
        return order.strength(a) < order.strength(b);
    };
    sortFirst(t.moves, n, preferred);
    if (n > 1) {
        const int maker = view.maker >= 1 ? view.maker - 1 : k.me;
        t.playGains = gainsFor(view, teamOf(k.me), maker, view.aloneSeat >= 1);
        t.makersSide = teamOf(maker) == teamOf(k.me);
        t.race = CandidateRace(n);
        t.stream = PositionStream(positionSeed(view, Question::Play));
        t.dealsWanted = samples_.play;
    }
}

void StrongSeat::playDeal() {
    Thought& t = thought_;
    const PlayState s = positionOf(t.k, samplePlausibleHands(t.k, t.stream), solver_);
    if (!solver_.complete(s)) {
        t.contradicted = true;
        return;
    }
    std::array<int, CandidateRace::kMax> dealGains{};
    for (int m = 0; m < t.nMoves; ++m) {
        if (t.race.running(m)) {
            PlayState next = s;
            solver_.play(next, t.moves[static_cast<std::size_t>(m)]);
            const int tricks = makersTricks(next);
            dealGains[static_cast<std::size_t>(m)] =
                t.playGains[static_cast<std::size_t>(tricks)] * kGainOverTricks +
                (t.makersSide ? tricks : 5 - tricks);
        }
    }
    t.race.add(dealGains);
}

void StrongSeat::finishPlay() {
    Thought& t = thought_;
    const SeatView& view = t.view;
    const int best = t.nMoves > 1 ? t.race.leader() : 0;
    const TrumpOrder& order = solver_.order();
    // The cards that play the same as the one chosen: the leader shows its top one, a
    // follower keeps its higher ones.
    const CardSet same = solver_.sameAs(t.root, t.moves[static_cast<std::size_t>(best)]);
    const int chosen = order.valueOf(t.leading ? highestRank(same) : lowestRank(same));
    const int slot = slotOf(view.hand, chosen);
    const bool legal = std::find(view.legal.begin(), view.legal.end(), slot) != view.legal.end();
    t.answer.slot = legal ? slot : view.legal[0];
}

}  // namespace rules
