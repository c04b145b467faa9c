/*
 * Runs a four-seat trump game as a state machine over one state, s_, whose phase decides which
 * moves are accepted; a move out of place throws Refused. A hand goes from Bidding through
 * Exchange if the turned card is ordered up, and Alone if the variant has it, then alternates
 * Playing and TrickDone until the fifth trick gives HandOver or GameOver. If nobody makes trump it
 * stops in NoTrump until dealAgain(). Hands hold deal indices 0..23, not card values, and
 * fillSeatView() turns the state into what one seat may know.
 */
#include "rules/course.h"

#include <algorithm>

#include "rules/card_value.h"
#include "rules/hand_order.h"
#include "rules/legal.h"
#include "rules/score_rules.h"
#include "rules/trick_rules.h"
#include "rules/turns.h"

namespace rules {

namespace {

// The seat that receives card index k of a deal whose first card goes to `turner`.
int dealSeat(int turner, int k) {
    // With turner 3, indices 0, 1, 2, 3 go to seats 3, 4, 1, 2 and index 4 is seat 3's again.
    return ((turner - 1 + (k % 4)) % 4) + 1;
}

bool validSeat(int seat) {
    return seat >= 1 && seat <= 4;
}

// Seats are 1..4 outside and 0..3 in the arrays. The seat must be checked before, as 0 would wrap
// to a huge index.
std::size_t at(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

// Twenty-four values in 1..24 without a repeat must be the whole deck, so nothing has to be
// counted at the end.
bool isDeck(const std::array<int, 24>& values) {
    std::array<bool, 25> seen{};
    for (int v : values) {
        if (v < 1 || v > 24 || seen[static_cast<std::size_t>(v)]) {
            return false;
        }
        seen[static_cast<std::size_t>(v)] = true;
    }
    return true;
}

}  // namespace

const char* describe(Refusal why) {
    switch (why) {
        case Refusal::NotNow:
            return "the game does not wait for that now";
        case Refusal::NotYourTurn:
            return "it is another seat's turn";
        case Refusal::NotInHand:
            return "that card is not in the seat's hand";
        case Refusal::MustFollow:
            return "the seat must follow the suit led";
        case Refusal::TurnedDown:
            return "the turned-down suit cannot be named";
        case Refusal::DealerMustName:
            return "the dealer must name a suit";
        case Refusal::BadValue:
            return "no such card, suit or seat";
        case Refusal::BadSetup:
            return "the parts of the game set up do not fit together";
    }
    return "refused";
}

Course::Course(Variant variant) : variant_(variant) {
    require(
        variant.pointsToWin >= 1 && variant.handCap >= 1 && variant.handCap <= Variant::kMaxHands,
        Refusal::BadSetup);
}

// The delegated constructor checks the variant first, because its handCap bounds the round below.
// s_ is replaced only once everything has passed.
Course::Course(Variant variant, const CourseState& state) : Course(variant) {
    // Every card index at most once in the hands, the deck whole (or not dealt yet), the seats
    // and counters in their ranges.
    const CourseState& s = state;
    // Seat 1 must not carry the dealing flag: it deals when no other seat has the flag, which is
    // how dealer() reads it.
    bool ok = validSeat(s.turn) && validSeat(s.turner) && s.maker >= -1 && s.maker <= 4 &&
              s.passCtr >= 0 && s.passCtr <= 8 && s.round >= 0 && s.round < variant.handCap &&
              !s.seats[0].dealing && s.tricksPlayed >= 0 && s.tricksPlayed <= 5 &&
              s.takeUpSlot >= -1 && s.takeUpSlot <= 4;
    const bool dealt = s.phase != Phase::Undealt;
    ok = ok && (dealt ? isDeck(s.values) : true);
    std::array<int, 24> seen{};
    int dealers = 0;
    int alone = 0;
    for (const CourseSeat& seat : s.seats) {
        dealers += seat.dealing ? 1 : 0;
        alone += seat.alone ? 1 : 0;
        for (std::size_t slot = 0; slot < seat.cardsList.size() && slot < 5; ++slot) {
            const int card = seat.cardsList.at(slot);
            if (card == kPlayed) {
                continue;
            }
            // The range is tested before seen is indexed, and the increment marks the card, so its
            // second appearance fails.
            if (card < 0 || card > 23 || seen[static_cast<std::size_t>(card)]++ > 0) {
                ok = false;
            }
        }
        ok = ok && seat.cardCtr >= 0 && seat.cardCtr <= 5 && seat.handCtr >= 0 &&
             seat.thrown >= kNoCard && seat.thrown <= 23;
        ok = ok && (!dealt || seat.cardsList.size() >= 5);
    }
    require(ok && dealers <= 1 && alone <= 1, Refusal::BadSetup);
    s_ = state;
}

// The moves call this before they write to s_, so a refused move leaves the game as it was.
void Course::require(bool ok, Refusal why) const {
    if (!ok) {
        throw Refused(why);
    }
}

// The order decides which reason is reported: a bad seat first, then the wrong phase, then the
// wrong turn.
void Course::requireTurn(int seat, Phase phase) const {
    require(validSeat(seat), Refusal::BadValue);
    require(s_.phase == phase, Refusal::NotNow);
    require(seat == s_.turn, Refusal::NotYourTurn);
}

const CourseSeat& Course::seat(int seat) const {
    require(validSeat(seat), Refusal::BadValue);
    return s_.seats[at(seat)];
}

int Course::dealer() const {
    // The first seat from 2 to 4 that deals, else seat 1; counted down without a branch, as
    // every view asks it.
    int dealer = 1;
    // Going down lets a lower seat overwrite a higher one: flags on 3 and 4 give 3.
    for (int seat = 4; seat >= 2; --seat) {
        dealer = s_.seats[at(seat)].dealing ? seat : dealer;
    }
    return dealer;
}

// play() sets the winner's flag and collectTrick() clears it, so between tricks this gives 0.
int Course::trickWinner() const {
    for (int seat : {2, 3, 4, 1}) {
        if (s_.seats[at(seat)].wonTrick) {
            return seat;
        }
    }
    return 0;
}

int Course::aloneSeat() const {
    // The first seat that plays alone, 0 for none; counted down without a branch, as every
    // card played asks it.
    int alone = 0;
    for (int seat = 4; seat >= 1; --seat) {
        alone = s_.seats[at(seat)].alone ? seat : alone;
    }
    return alone;
}

bool Course::sitsOut(int seat) const {
    const int alone = aloneSeat();
    return alone != 0 && seat == partnerOf(alone);
}

Suit Course::suitOf(int card) const {
    // The qualified name is needed, since plain suitOf would find this member instead.
    return Suit(rules::suitOf(valueOf(card)));
}

// ------------------------------------------------------------------ the deal

void Course::resetHand() {
    // What a hand starts from; the thrown cards stay as they were.
    s_.phase = Phase::Undealt;
    s_.GameOver = false;
    s_.LevelOver = false;
    s_.faceupSwapped = false;
    s_.dealDone = false;
    s_.choiceAlone = false;
    s_.swapOn = false;
    s_.passCtr = 0;
    s_.faceupRound = true;
    s_.maker = 0;
    s_.trump = Suit();
    s_.franks.fill(0);
    s_.discard = kNoCard;
    s_.takeUpSlot = -1;
    s_.tricks = {};
    s_.tricksPlayed = 0;
    // The dealing flags are left alone, because dealAgain() asks dealer() after this reset. Round,
    // scores, turn and turner also stay for the callers to change.
    for (CourseSeat& seat : s_.seats) {
        seat.alone = false;
        seat.handCtr = 0;
        // Each seat is dealt six entries, but its hand is the first five; the loops over a hand
        // stop at slot 5.
        seat.cardCtr = 5;
        seat.cardsList.clear();
    }
}

// Cards are appended, so the lists must be empty on entry: deal() checks that, and the other
// callers run resetHand() first.
void Course::startDeal(const std::array<int, 24>& values) {
    require(isDeck(values), Refusal::BadValue);
    s_.values = values;
    for (int k = 0; k < 24; ++k) {
        s_.seats[at(dealSeat(s_.turner, k))].cardsList.push_back(k);
    }
    // An undealt card stands in the computer seats' thrown fields until they play.
    for (int seat = 2; seat <= 4; ++seat) {
        s_.seats[at(seat)].thrown = 21;
    }
    s_.phase = Phase::Bidding;
}

void Course::deal(const std::array<int, 24>& values) {
    require(s_.phase == Phase::Undealt, Refusal::NotNow);
    // A restored state may be Undealt and still carry card lists, which startDeal() would append
    // to.
    for (const CourseSeat& seat : s_.seats) {
        require(seat.cardsList.empty(), Refusal::NotNow);
    }
    startDeal(values);
}

void Course::dealAgain(const std::array<int, 24>& values) {
    require(s_.phase == Phase::NoTrump, Refusal::NotNow);
    // startDeal() checks the deck too, but only after resetHand() would have wiped the hand, so a
    // bad deck must be refused here.
    require(isDeck(values), Refusal::BadValue);
    resetHand();
    // The same dealer deals again, and the seat after it is both dealt to first and first to bid:
    // dealer 4 gives 4 % 4 + 1 = 1. The round does not advance, so this deal uses no extra hand.
    s_.turn = s_.turner = dealer() % 4 + 1;
    startDeal(values);
}

void Course::nextHand(const std::array<int, 24>& values) {
    require(s_.phase == Phase::HandOver, Refusal::NotNow);
    require(isDeck(values), Refusal::BadValue);
    ++s_.round;
    // Read before the loop below overwrites the dealing flags.
    const int next = dealer() % 4 + 1;
    resetHand();
    for (int seat = 1; seat <= 4; ++seat) {
        // Seat 1 as dealer is stored as no flag at all. After dealer 4, next is 1, all flags are
        // cleared, and seat 2 gets the turn.
        s_.seats[at(seat)].dealing = seat != 1 && seat == next;
    }
    s_.turn = s_.turner = next % 4 + 1;
    startDeal(values);
}

// ------------------------------------------------------------------ trump making

void Course::makeTrump(int seat, Suit suit) {
    // Trump must be set before the ranking below, which reads it back from s_.
    s_.trump = suit;
    s_.maker = seat;
    // Every card in a hand, and the turned card, takes its rank for this trump; the undealt
    // cards keep 0.
    auto rank = [this](int card) {
        const int value = valueOf(card);
        // Ranks are stored by deal index, not by slot, so they stay right when a hand is sorted or
        // the turned card is taken up.
        s_.franks[static_cast<std::size_t>(card)] =
            rules::trumpRank(rules::suitOf(value), rules::rankOf(value), s_.trump);
    };
    for (const CourseSeat& each : s_.seats) {
        for (std::size_t slot = 0; slot < 5; ++slot) {
            rank(each.cardsList.at(slot));
        }
    }
    rank(kTurnedCard);
}

// The turn stays with the seat that ordered up although the dealer acts next; giveUp() therefore
// checks the phase and not the turn.
void Course::orderUp(int seat) {
    requireTurn(seat, Phase::Bidding);
    require(s_.faceupRound, Refusal::NotNow);
    makeTrump(seat, suitOf(kTurnedCard));
    s_.phase = Phase::Exchange;
    s_.swapOn = dealer() == 1;
}

// A counter of 7 means that seven of the eight passes in two rounds are made, so the next one
// would be the last.
bool Course::mayPass(int seat) const {
    if (s_.phase != Phase::Bidding || seat != s_.turn) {
        return false;
    }
    // The last pass of the second round is the dealer's.
    return variant_.allPass != Variant::AllPass::DealerNames || s_.passCtr != 7;
}

void Course::pass(int seat) {
    requireTurn(seat, Phase::Bidding);
    // requireTurn() has already settled phase and turn, so a false answer here can only come from
    // the dealer's rule.
    require(mayPass(seat), Refusal::DealerMustName);
    ++s_.passCtr;
    if (nobodyMadeTrump(s_.passCtr)) {
        s_.phase = Phase::NoTrump;
        return;
    }
    // Not reached after the last pass, so in NoTrump the turn stays with the seat that passed
    // last.
    s_.turn = nextBidder(s_.turn);
    if (secondRound(s_.passCtr)) {
        // From here orderUp() is refused and nameSuit() is accepted.
        s_.faceupRound = false;
    }
}

void Course::nameSuit(int seat, Suit suit) {
    requireTurn(seat, Phase::Bidding);
    require(!s_.faceupRound, Refusal::NotNow);
    const std::string_view letter = suit.letters();
    require(letter == "h" || letter == "d" || letter == "c" || letter == "s", Refusal::BadValue);
    // The user's panel offers only the other three suits; the computer seats' rules may name
    // any suit they hold a pair of.
    require(seat != 1 || suit != suitOf(kTurnedCard), Refusal::TurnedDown);
    makeTrump(seat, suit);
    // Nothing is exchanged when a suit is named: the Exchange phase is skipped and takeUpSlot
    // stays -1, so the dealer can play without takeUp().
    s_.faceupSwapped = true;
    afterExchange();
}

// Takes a deal index, not a slot, and looks for it in the dealer's hand, whichever seat ordered
// up.
void Course::giveUp(int card) {
    require(s_.phase == Phase::Exchange, Refusal::NotNow);
    const int dealerSeat = dealer();
    const int slot = slotOf(dealerSeat, card);
    require(slot >= 0, Refusal::NotInHand);
    s_.seats[at(dealerSeat)].thrown = card;
    s_.discard = card;
    // The slot keeps the given-up card for now. takeUp() later puts the turned card over it, and
    // until then play() refuses the dealer.
    s_.takeUpSlot = slot;
    s_.swapOn = false;
    s_.faceupSwapped = true;
    afterExchange();
}

void Course::takeUp() {
    require(s_.takeUpSlot >= 0, Refusal::NotNow);
    const int dealerSeat = dealer();
    // If the dealer's partner went alone, goAlone() has emptied this hand, and writing the turned
    // card would put a card back into it. The pending slot is cleared either way.
    if (!sitsOut(dealerSeat)) {
        s_.seats[at(dealerSeat)].cardsList.at(static_cast<std::size_t>(s_.takeUpSlot)) =
            kTurnedCard;
    }
    s_.takeUpSlot = -1;
}

// Without the lone-hand option the question counts as answered and play begins at once, so
// giveUp() or nameSuit() may return with the phase already Playing.
void Course::afterExchange() {
    if (variant_.aloneAllowed) {
        s_.phase = Phase::Alone;
    } else {
        s_.choiceAlone = true;
        startPlay();
    }
}

void Course::goAlone(int seat, bool alone) {
    require(validSeat(seat), Refusal::BadValue);
    require(s_.phase == Phase::Alone, Refusal::NotNow);
    // Only the maker is asked, so at most one seat is alone in a hand.
    require(seat == s_.maker, Refusal::NotYourTurn);
    if (alone) {
        s_.seats[at(seat)].alone = true;
        // The partner's cards leave the table: nothing lays them out or plays them again.
        CourseSeat& partner = s_.seats[at(partnerOf(seat))];
        for (std::size_t slot = 0; slot < 5; ++slot) {
            partner.cardsList.at(slot) = kPlayed;
        }
        partner.cardCtr = 0;
    }
    s_.choiceAlone = true;
    // Must follow the alone flag, which startPlay() reads to choose the first leader.
    startPlay();
}

void Course::startPlay() {
    const int alone = aloneSeat();
    // firstLeader() is given the seat that sits out, or 0 when all four play.
    s_.turn = s_.turner = firstLeader(dealer(), alone != 0 ? partnerOf(alone) : 0);
    s_.faceupSwapped = true;
    s_.dealDone = true;
    s_.tricksPlayed = 0;
    s_.tricks = {};
    // Written after the records are cleared, or the leader of the first trick would be lost.
    s_.tricks[0].leader = s_.turner;
    s_.phase = Phase::Playing;
}

// ------------------------------------------------------------------ tricks

int Course::slotOf(int seat, int card) const {
    const HandList& list = s_.seats[at(seat)].cardsList;
    for (std::size_t slot = 0; slot < 5 && slot < list.size(); ++slot) {
        // Emptied slots hold kPlayed, so without the second test a search for kPlayed would find
        // one of them.
        if (list.at(slot) == card && card != kPlayed) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// Writes all five slots, blanking the empty ones, because the caller may pass a hand still filled
// from an earlier view.
void Course::fillHand(int seat, SeatHand& hand) const {
    const HandList& list = s_.seats[at(seat)].cardsList;
    const std::size_t n = std::min<std::size_t>(list.size(), 5);
    for (std::size_t slot = 0; slot < 5; ++slot) {
        const int card = slot < n ? list[slot] : kPlayed;
        hand.entries[slot] = card;
        if (card != kPlayed) {
            hand.values[slot] = value(card);
            hand.suits[slot] = suitAt(card);
            hand.franks[slot] = frankAt(card);
        } else {
            hand.values[slot] = 0;
            hand.suits[slot] = Suit();
            hand.franks[slot] = 0;
        }
    }
}

// The slot must come from a successful slotOf(), as it is not checked again here.
bool Course::mayFollow(int seat, int slot) const {
    // The leader plays anything; the others follow the printed suit led when they can.
    if (seat == s_.turner) {
        return true;
    }
    // The leader's thrown card is the one led, because any other seat gets the turn only after the
    // leader has played.
    const Suit led = suitAt(s_.seats[at(s_.turner)].thrown);
    const HandList& list = s_.seats[at(seat)].cardsList;
    if (suitAt(list[static_cast<std::size_t>(slot)]) == led) {
        return true;
    }
    // One card of the led suit left in the hand is enough to forbid the chosen card; with none
    // left, any card may go.
    for (std::size_t k = 0; k < 5; ++k) {
        if (list[k] != kPlayed && suitAt(list[k]) == led) {
            return false;
        }
    }
    return true;
}

// Asks the same questions as play() but answers false instead of throwing, so a rule changed in
// one must change in the other.
bool Course::mayPlay(int seat, int card) const {
    if (!validSeat(seat) || s_.phase != Phase::Playing || seat != s_.turn) {
        return false;
    }
    if (seat == dealer() && s_.takeUpSlot >= 0) {
        return false;  // the turned card is still on its way into this hand
    }
    const int slot = slotOf(seat, card);
    return slot >= 0 && mayFollow(seat, slot);
}

// Takes one card from the seat with the turn. The checks come before the first write, and the last
// card of a trick also settles its winner.
PlayOutcome Course::play(int seat, int card) {
    requireTurn(seat, Phase::Playing);
    require(seat != dealer() || s_.takeUpSlot < 0, Refusal::NotNow);
    const int slot = slotOf(seat, card);
    require(slot >= 0, Refusal::NotInHand);
    require(mayFollow(seat, slot), Refusal::MustFollow);
    CourseSeat& player = s_.seats[at(seat)];
    player.thrown = card;
    player.cardsList.at(static_cast<std::size_t>(slot)) = kPlayed;
    --player.cardCtr;
    TrickRecord& trick = s_.tricks[static_cast<std::size_t>(s_.tricksPlayed)];
    trick.cards[at(seat)] = card;
    const int alone = aloneSeat();
    // Zero means the trick is complete. With a lone player the partner is passed over, so three
    // cards complete it.
    const int next = nextToPlay(s_.turner, s_.turn, alone != 0 ? partnerOf(alone) : 0);
    if (next != 0) {
        s_.turn = next;
        return PlayOutcome::NextSeat;
    }
    // A seat that sits out has no card in the trick: no suit, rank 0, so it cannot win.
    std::array<PlayedCard, 4> cards{};
    for (std::size_t i = 0; i < 4; ++i) {
        const int c = trick.cards[i];
        if (c != kNoCard) {
            cards[i] = {suitAt(c), frankAt(c)};
        }
    }
    // judgeTrick() counts seats from 0: turner 3 goes in as 2, and a winner of 0 comes back as
    // seat 1.
    const int winner = judgeTrick(cards, s_.trump, s_.turner - 1).winner + 1;
    s_.seats[at(winner)].wonTrick = true;
    trick.winner = winner;
    // The trick is not counted yet: handCtr, tricksPlayed and the next leader wait for
    // collectTrick().
    s_.phase = Phase::TrickDone;
    return PlayOutcome::TrickComplete;
}

CollectOutcome Course::collectTrick() {
    require(s_.phase == Phase::TrickDone, Refusal::NotNow);
    const int winner = trickWinner();
    CourseSeat& won = s_.seats[at(winner)];
    s_.turn = s_.turner = winner;
    ++won.handCtr;
    // The flag must go before the next trick, or trickWinner() could find this seat again.
    won.wonTrick = false;
    ++s_.tricksPlayed;
    // Only a trick with a successor gets a next leader recorded. After the fifth the counter is 5
    // and the hand is scored, with the last trick already credited above.
    if (s_.tricksPlayed < 5) {
        s_.tricks[static_cast<std::size_t>(s_.tricksPlayed)].leader = winner;
        s_.phase = Phase::Playing;
        return CollectOutcome::NextTrick;
    }
    scoreHand();
    return s_.GameOver ? CollectOutcome::GameOver : CollectOutcome::HandOver;
}

void Course::scoreHand() {
    s_.LevelOver = true;
    s_.phase = Phase::HandOver;
    const auto& seats = s_.seats;
    const bool teamOneMade = s_.maker == 1 || s_.maker == 3;
    // Only a lone player on the maker's side counts for the score.
    const bool alone =
        teamOneMade ? (seats[0].alone || seats[2].alone) : (seats[1].alone || seats[3].alone);
    const std::array<int, 2> tricks = {seats[0].handCtr + seats[2].handCtr,
                                       seats[1].handCtr + seats[3].handCtr};
    const HandScore score = pointsOfHand(s_.maker, tricks[0], tricks[1], alone);
    const auto r = static_cast<std::size_t>(s_.round);
    // A restored state may have no maker; its round then keeps the scores already stored.
    if (s_.maker >= 1 && s_.maker <= 4) {
        s_.team1Scores.at(r) = score.team1;
        s_.team2Scores.at(r) = score.team2;
    }
    // Totals are summed afresh from the rounds played, not added to: in round index 2 they cover
    // entries 0, 1 and 2.
    s_.tot1 = 0;
    s_.tot2 = 0;
    for (std::size_t i = 0; i <= r; ++i) {
        s_.tot1 += s_.team1Scores[i];
        s_.tot2 += s_.team2Scores[i];
    }
    result_ = {s_.maker,
               alone,
               tricks,
               {s_.team1Scores.at(r), s_.team2Scores.at(r)},
               {s_.tot1, s_.tot2},
               {score.as1, score.as2}};
    // HandOver, set above, is replaced when the game ends, so nextHand() is refused from then on.
    if (gameOver(variant_, s_.round, s_.tot1, s_.tot2)) {
        s_.GameOver = true;
        s_.phase = Phase::GameOver;
    }
}

std::string Course::gameResult() const {
    require(s_.phase == Phase::GameOver, Refusal::NotNow);
    return rules::gameResult(s_.tot1, s_.tot2);
}

void Course::sortHand(bool groupTrumps) {
    HandList& list = s_.seats[0].cardsList;
    require(list.size() >= 5, Refusal::NotNow);
    if (sitsOut(1)) {
        return;  // the partner plays alone: seat 1 holds nothing to order
    }
    for (std::size_t slot = 0; slot < 5; ++slot) {
        // Sorting needs a full hand: kPlayed stands for no card, so it has no value to compare.
        // Once seat 1 has played a card the call is refused.
        require(list.at(slot) != kPlayed, Refusal::NotNow);
    }
    const Suit grouped = groupTrumps ? s_.trump : Suit();
    // The list holds deal indices, so they are compared through their card values. Entries past
    // the fifth are not part of the hand and stay where they are.
    std::sort(list.begin(), list.begin() + 5, [&](int a, int b) {
        return standsBefore(valueOf(a), valueOf(b), grouped.letters());
    });
}

// ------------------------------------------------------------------ what a seat knows

SeatView Course::seatView(int seat) const {
    SeatView view;
    fillSeatView(seat, view);
    return view;
}

// Fills a view the caller may reuse, so parts that do not apply are blanked instead of skipped.
void Course::fillSeatView(int seat, SeatView& view) const {
    require(validSeat(seat), Refusal::BadValue);
    view.seat = seat;
    fillHand(seat, view.hand);
    view.turnedSuit = suitAt(kTurnedCard);
    view.trump = s_.trump;
    view.turner = s_.turner;
    view.led = Suit();
    const int alone = aloneSeat();
    // Until play starts the thrown fields hold cards from the deal, the exchange or an earlier
    // hand, so no trick may be built from them.
    if (s_.dealDone) {
        std::array<ThrownCard, 4> onTable;
        for (std::size_t i = 0; i < 4; ++i) {
            const int thrown = s_.seats[i].thrown;
            if (thrown != kNoCard) {
                onTable[i] = {suitAt(thrown), frankAt(thrown)};
            }
        }
        fillTrickSoFar(onTable, s_.turner, seat, s_.seats[0].alone, view.trick);
        const int led = s_.seats[at(s_.turner)].thrown;
        const bool leaderSitsOut = alone != 0 && s_.turner == partnerOf(alone);
        // The leader has no suit to follow, so its led suit stays blank.
        if (s_.turner != seat && led != kNoCard && !leaderSitsOut) {
            view.led = suitAt(led);
        }
    } else {
        view.trick = TrickPicture{};
    }
    // Needs the hand and the led suit, so both must be filled before this call.
    fillLegalSlots(view.hand, view.led, view.legal);

    const int dealerSeat = dealer();
    view.dealer = dealerSeat;
    view.turnedCard = value(kTurnedCard);
    view.turnedDown = !s_.faceupRound;
    view.passes = s_.passCtr;
    // A restored state may have maker -1, which the view shows as 0.
    view.maker = std::max(0, s_.maker);
    view.aloneSeat = alone;
    // Only the dealer knows what it gave up; the other seats see 0.
    view.discard = seat == dealerSeat && s_.discard != kNoCard ? value(s_.discard) : 0;
    // The trick on the table counts as shown: with two played, three are visible. After the fifth,
    // 5 + 1 is cut back to 5.
    const int shown = s_.dealDone ? std::min(s_.tricksPlayed + 1, 5) : 0;
    for (int t = 0; t < 5; ++t) {
        SeenTrick& seen = view.tricks[static_cast<std::size_t>(t)];
        if (t >= shown) {
            seen = SeenTrick{};
            continue;
        }
        const TrickRecord& trick = s_.tricks[static_cast<std::size_t>(t)];
        seen.leader = trick.leader;
        seen.winner = trick.winner;
        for (std::size_t i = 0; i < 4; ++i) {
            // 0 marks a seat that has not played to this trick or sits out.
            seen.values[i] = trick.cards[i] == kNoCard ? 0 : value(trick.cards[i]);
        }
    }
    view.tricksPlayed = s_.tricksPlayed;
    view.tricksWon = {s_.seats[0].handCtr + s_.seats[2].handCtr,
                      s_.seats[1].handCtr + s_.seats[3].handCtr};
    view.score = {s_.tot1, s_.tot2};
    view.variant = variant_;
    // Cleared on each fill, so a caller that wants the diagnostic lines must set the log
    // afterwards.
    view.log = nullptr;
}

}  // namespace rules
