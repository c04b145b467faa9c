#include "rules/deal_solver.h"

#include <algorithm>

namespace rules {

DealSolver::DealSolver()
    : orders_{TrumpOrder(0), TrumpOrder(1), TrumpOrder(2), TrumpOrder(3)},
      table_(std::make_unique<Entry[]>(kTableEntries)) {}

void DealSolver::setHand(const HandSetting& setting) {
    setting_ = setting;
}

int DealSolver::nextSeat(int seat) const {
    int next = (seat + 1) % 4;
    if (next == setting_.sitOut) {
        next = (next + 1) % 4;
    }
    return next;
}

bool DealSolver::complete(const PlayState& s) const {
    std::array<int, 4> cards{};
    for (int seat = 0; seat < 4; ++seat) {
        cards[static_cast<std::size_t>(seat)] = seat == setting_.sitOut ? 0 : s.tricksLeft;
    }
    for (int i = 0, seat = s.leader; i < s.cardsDown; ++i, seat = nextSeat(seat)) {
        --cards[static_cast<std::size_t>(seat)];
    }
    for (int seat = 0; seat < 4; ++seat) {
        if (cardCount(s.hands[static_cast<std::size_t>(seat)]) !=
            cards[static_cast<std::size_t>(seat)]) {
            return false;
        }
    }
    return true;
}

void DealSolver::play(PlayState& s, int rank) const {
    const TrumpOrder& o = order();
    s.hands[static_cast<std::size_t>(s.toPlay)] &= ~rankBit(rank);
    s.onTable |= rankBit(rank);
    if (s.cardsDown == 0) {
        s.ledSuit = o.printedSuitOf(rank);
        s.bestRank = rank;
        s.bestSeat = s.toPlay;
    } else if (o.beats(rank, s.bestRank)) {
        s.bestRank = rank;
        s.bestSeat = s.toPlay;
    }
    ++s.cardsDown;
    const int trickSize = setting_.sitOut >= 0 ? 3 : 4;
    if (s.cardsDown < trickSize) {
        s.toPlay = nextSeat(s.toPlay);
        return;
    }
    if (teamOf(s.bestSeat) == setting_.makersTeam) {
        ++s.makersTricks;
    }
    --s.tricksLeft;
    s.leader = s.toPlay = s.bestSeat;
    s.cardsDown = 0;
    s.onTable = 0;
    s.ledSuit = kNoSuit;
}

int DealSolver::distinctMoves(const PlayState& s, std::array<int, 5>& moves) const {
    const TrumpOrder& o = order();
    const CardSet mine = s.hands[static_cast<std::size_t>(s.toPlay)];
    const CardSet alive = s.hands[0] | s.hands[1] | s.hands[2] | s.hands[3] | s.onTable;
    CardSet distinct = 0;
    for (CardSet legal = o.playable(mine, s.ledSuit); legal != 0; legal &= legal - 1) {
        const int r = lowestRank(legal);
        // The next card up that is still out decides: another seat's (or the table's) splits
        // the two, one of the seat's own of the same printed suit plays the same. Only the
        // trumps mix printed suits (the other jack of trump's colour), and a card of the seat's
        // own in another suit splits nothing, so one more step up settles it.
        int next = nextOut(o.above(r), alive);
        if (next >= 0 && (mine & rankBit(next)) != 0 &&
            o.printedSuitOf(next) != o.printedSuitOf(r)) {
            next = nextOut(o.above(next), alive);
        }
        const bool same =
            next >= 0 && (mine & rankBit(next)) != 0 && o.printedSuitOf(next) == o.printedSuitOf(r);
        if (!same) {
            distinct |= rankBit(r);
        }
    }
    // Good moves first make the cut-offs: a leader tries its strongest cards (the top trumps
    // first); a follower whose partner is winning tries its cheapest; otherwise the cheapest
    // card that takes the trick, then the cheapest that does not.
    int n = 0;
    auto downFrom = [&](CardSet set) {
        for (; set != 0; set &= ~rankBit(highestRank(set))) {
            moves[static_cast<std::size_t>(n++)] = highestRank(set);
        }
    };
    if (s.cardsDown == 0) {
        CardSet tops = 0;
        for (int suit = 0; suit < 4; ++suit) {
            const CardSet plain = distinct & o.suitRanks(suit) & ~TrumpOrder::kTrumps;
            tops |= plain != 0 ? rankBit(highestRank(plain)) : 0;
        }
        downFrom(distinct & TrumpOrder::kTrumps);
        downFrom(tops);
        downFrom(distinct & ~TrumpOrder::kTrumps & ~tops);
        return n;
    }
    CardSet first = 0;
    if (teamOf(s.bestSeat) != teamOf(s.toPlay)) {
        const CardSet higher = kWholeDeck & ~((rankBit(s.bestRank) << 1) - 1);
        first =
            distinct &
            (TrumpOrder::isTrump(s.bestRank) ? higher : o.above(s.bestRank) | TrumpOrder::kTrumps);
    }
    for (CardSet rest = first; rest != 0; rest &= rest - 1) {
        moves[static_cast<std::size_t>(n++)] = lowestRank(rest);
    }
    for (CardSet rest = distinct & ~first; rest != 0; rest &= rest - 1) {
        moves[static_cast<std::size_t>(n++)] = lowestRank(rest);
    }
    return n;
}

CardSet DealSolver::sameAs(const PlayState& s, int rank) const {
    const TrumpOrder& o = order();
    const CardSet mine = s.hands[static_cast<std::size_t>(s.toPlay)];
    const CardSet alive = s.hands[0] | s.hands[1] | s.hands[2] | s.hands[3] | s.onTable;
    CardSet run = rankBit(rank);
    // Up and down the group, over the cards gone and the seat's own, until another seat's.
    for (int r = rank + 1; r < 24 && (o.above(rank) & rankBit(r)) != 0; ++r) {
        if ((alive & ~mine & rankBit(r)) != 0) {
            break;
        }
        run |= mine & rankBit(r);
    }
    for (int r = rank - 1; r >= 0 && (o.above(r) & rankBit(rank)) != 0; --r) {
        if ((alive & ~mine & rankBit(r)) != 0) {
            break;
        }
        run |= mine & rankBit(r);
    }
    return run & o.suitRanks(o.printedSuitOf(rank));
}

DealSolver::SureTricks DealSolver::sureTricks(const PlayState& s) const {
    const TrumpOrder& o = order();
    const CardSet leader = s.hands[static_cast<std::size_t>(s.leader)];
    const CardSet alive = s.hands[0] | s.hands[1] | s.hands[2] | s.hands[3];
    // The top cards still out of a group that one hand holds: each, played at any time, is the
    // highest of its group left.
    auto topRun = [&](CardSet hand, CardSet group) {
        int run = 0;
        for (CardSet out = alive & group; out != 0 && (hand & rankBit(highestRank(out))) != 0;
             out &= ~rankBit(highestRank(out))) {
            ++run;
        }
        return run;
    };
    SureTricks sure;
    const CardSet trumps = alive & TrumpOrder::kTrumps;
    if (trumps != 0) {
        // Whoever holds the top trumps takes a trick with each of them.
        const int top = highestRank(trumps);
        for (int seat = 0; seat < 4; ++seat) {
            const CardSet hand = s.hands[static_cast<std::size_t>(seat)];
            if ((hand & rankBit(top)) != 0) {
                sure.byTeam[static_cast<std::size_t>(teamOf(seat))] = topRun(hand, trumps);
            }
        }
    }
    // The leader can also lead its top plain cards once nobody else holds a trump to ruff them.
    if ((trumps & ~leader) == 0) {
        int led = topRun(leader, trumps);
        for (int suit = 0; suit < 4; ++suit) {
            led += topRun(leader, o.suitRanks(suit) & ~TrumpOrder::kTrumps);
        }
        int& team = sure.byTeam[static_cast<std::size_t>(teamOf(s.leader))];
        team = std::max(team, led);
    }
    for (int& n : sure.byTeam) {
        n = std::min(n, s.tricksLeft);
    }
    return sure;
}

DealSolver::Entry& DealSolver::entryFor(const PlayState& s, std::uint64_t& keyA,
                                        std::uint64_t& keyB) {
    const std::uint64_t setting = static_cast<std::uint64_t>(setting_.trump) |
                                  static_cast<std::uint64_t>(setting_.makersTeam) << 2 |
                                  static_cast<std::uint64_t>(setting_.sitOut + 1) << 3;
    keyA = std::uint64_t{s.hands[0]} | std::uint64_t{s.hands[1]} << 24 |
           static_cast<std::uint64_t>(s.leader) << 48 | setting << 50;
    keyB = std::uint64_t{s.hands[2]} | std::uint64_t{s.hands[3]} << 24;
    std::uint64_t h = keyA * 0x9E3779B97F4A7C15ULL ^ keyB * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    return table_[static_cast<std::size_t>(h % kTableEntries)];
}

bool DealSolver::makersReach(const PlayState& state, int target) {
    return reach(state, target);
}

bool DealSolver::reach(const PlayState& s, int target) {
    Entry* entry = nullptr;
    std::uint64_t keyA = 0;
    std::uint64_t keyB = 0;
    if (s.cardsDown == 0) {
        if (s.makersTricks >= target) {
            return true;
        }
        if (s.makersTricks + s.tricksLeft < target) {
            return false;
        }
        if (s.tricksLeft == 1) {
            // One card each: the trick plays itself.
            PlayState last = s;
            while (last.tricksLeft == 1) {
                play(last, lowestRank(last.hands[static_cast<std::size_t>(last.toPlay)]));
            }
            return last.makersTricks >= target;
        }
        // Tricks a side cannot be stopped from taking settle many questions at once.
        const SureTricks sure = sureTricks(s);
        const int makers = setting_.makersTeam;
        if (s.makersTricks + sure.byTeam[static_cast<std::size_t>(makers)] >= target) {
            return true;
        }
        if (s.makersTricks + s.tricksLeft - sure.byTeam[static_cast<std::size_t>(1 - makers)] <
            target) {
            return false;
        }
        entry = &entryFor(s, keyA, keyB);
        if (entry->keyA == keyA && entry->keyB == keyB) {
            const int need = target - s.makersTricks;
            if (entry->lower >= need) {
                return true;
            }
            if (entry->upper < need) {
                return false;
            }
        } else {
            *entry = {keyA, keyB, 0, static_cast<std::int8_t>(s.tricksLeft)};
        }
    }
    std::array<int, 5> moves{};
    const int n = distinctMoves(s, moves);
    const bool makersMove = teamOf(s.toPlay) == setting_.makersTeam;
    bool result = !makersMove;
    for (int i = 0; i < n; ++i) {
        PlayState next = s;
        play(next, moves[static_cast<std::size_t>(i)]);
        if (reach(next, target) == makersMove) {
            result = makersMove;
            break;
        }
    }
    // The entry may have been taken by a deeper position meanwhile; it is ours only if the
    // key still matches.
    if (entry != nullptr && entry->keyA == keyA && entry->keyB == keyB) {
        const int need = target - s.makersTricks;
        if (result) {
            entry->lower = static_cast<std::int8_t>(std::max<int>(entry->lower, need));
        } else {
            entry->upper = static_cast<std::int8_t>(std::min<int>(entry->upper, need - 1));
        }
    }
    return result;
}

}  // namespace rules
