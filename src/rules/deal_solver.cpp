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

void DealSolver::play(PlayState& s, int value) const {
    const TrumpOrder& o = order();
    s.hands[static_cast<std::size_t>(s.toPlay)] &= ~cardBit(value);
    s.onTable |= cardBit(value);
    if (s.cardsDown == 0) {
        s.ledSuit = printedSuit(value);
        s.bestValue = value;
        s.bestSeat = s.toPlay;
    } else if (o.beats(value, s.bestValue, s.ledSuit)) {
        s.bestValue = value;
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
    const CardSet legal = TrumpOrder::playable(mine, s.ledSuit);
    const CardSet alive = s.hands[0] | s.hands[1] | s.hands[2] | s.hands[3] | s.onTable;
    int n = 0;
    for (const TrumpOrder::Group& g : o.groups()) {
        // A run is broken only by a card another seat still holds or has on the table; the
        // cards of one run and one printed suit do the same in every trick to come.
        unsigned runSuits = 0;
        for (int i = 0; i < g.size; ++i) {
            const int v = g.values[static_cast<std::size_t>(i)];
            if (!holds(alive, v)) {
                continue;
            }
            if (!holds(mine, v)) {
                runSuits = 0;
                continue;
            }
            const unsigned suitBit = 1U << printedSuit(v);
            if (holds(legal, v) && (runSuits & suitBit) == 0) {
                moves[static_cast<std::size_t>(n++)] = v;
            }
            runSuits |= suitBit;
        }
    }
    // Good moves first make the cut-offs: a leader tries its strongest cards; a follower
    // whose partner is winning tries its cheapest; otherwise the cheapest card that takes the
    // trick, then the cheapest that does not.
    std::array<int, 5> keys{};
    const bool partnerWinning = s.cardsDown > 0 && teamOf(s.bestSeat) == teamOf(s.toPlay);
    for (int i = 0; i < n; ++i) {
        const int v = moves[static_cast<std::size_t>(i)];
        int key = o.power(v);
        if (s.cardsDown == 0) {
            key = -key;
        } else if (!partnerWinning && !o.beats(v, s.bestValue, s.ledSuit)) {
            key += 1000;
        }
        keys[static_cast<std::size_t>(i)] = key;
    }
    for (int i = 1; i < n; ++i) {
        for (int j = i;
             j > 0 && keys[static_cast<std::size_t>(j)] < keys[static_cast<std::size_t>(j - 1)];
             --j) {
            std::swap(keys[static_cast<std::size_t>(j)], keys[static_cast<std::size_t>(j - 1)]);
            std::swap(moves[static_cast<std::size_t>(j)], moves[static_cast<std::size_t>(j - 1)]);
        }
    }
    return n;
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
    ++nodes_;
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
        if (s.tricksLeft >= 2) {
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
