#include "rules/deal_sampler.h"

namespace rules {

namespace {

// Hall's condition: every group of seats together may hold at least as many of the cards
// left as the group still needs. The undealt pile takes any card, so this is all it takes
// for the rest of the deal to exist.
bool completes(CardSet left, const std::array<int, 4>& need, const std::array<CardSet, 4>& may) {
    for (unsigned group = 1; group < 16; ++group) {
        CardSet cards = 0;
        int wanted = 0;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if ((group & (1U << seat)) != 0) {
                cards |= may[seat];
                wanted += need[seat];
            }
        }
        if (cardCount(cards & left) < wanted) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::array<CardSet, 4> sampleHands(const SeatKnowledge& k, PositionStream& stream) {
    std::array<CardSet, 4> hands = k.known;
    hands[static_cast<std::size_t>(k.me)] |= k.mine;
    std::array<int, 4> need = k.unseenHeld;
    std::array<CardSet, 4> may = k.mayHold;
    int undealt = cardCount(k.unseen);
    for (int n : need) {
        undealt -= n;
    }
    if (undealt < 0) {
        return hands;  // more cards asked for than unseen: nothing sensible to deal
    }
    if (!completes(k.unseen, need, may)) {
        may.fill(k.unseen);
    }

    std::array<int, 24> order{};
    int count = 0;
    for (CardSet rest = k.unseen; rest != 0; rest &= rest - 1) {
        order[static_cast<std::size_t>(count++)] = firstValue(rest);
    }
    for (int i = count - 1; i > 0; --i) {
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(stream.below(i + 1))]);
    }

    CardSet left = k.unseen;
    for (int i = 0; i < count; ++i) {
        const int value = order[static_cast<std::size_t>(i)];
        left &= ~cardBit(value);
        // Holders 0..3 are the seats, 4 the undealt pile; each is drawn in proportion to the
        // cards it still takes, and the next one tried when the deal could not be finished.
        std::array<int, 5> room{};
        int total = 0;
        for (std::size_t h = 0; h < 4; ++h) {
            room[h] = holds(may[h], value) ? need[h] : 0;
            total += room[h];
        }
        room[4] = undealt;
        total += undealt;
        int pick = stream.below(total);
        int holder = 0;
        while (pick >= room[static_cast<std::size_t>(holder)]) {
            pick -= room[static_cast<std::size_t>(holder)];
            ++holder;
        }
        for (int tried = 0; tried < 5; ++tried, holder = (holder + 1) % 5) {
            const auto h = static_cast<std::size_t>(holder);
            if (room[h] == 0) {
                continue;
            }
            if (holder == 4) {
                if (completes(left, need, may)) {
                    --undealt;
                    break;
                }
                continue;
            }
            --need[h];
            if (completes(left, need, may)) {
                hands[h] |= cardBit(value);
                break;
            }
            ++need[h];
        }
    }
    return hands;
}

std::array<CardSet, 4> samplePlausibleHands(const SeatKnowledge& k, PositionStream& stream) {
    constexpr int kTries = 8;
    std::array<CardSet, 4> hands = sampleHands(k, stream);
    if (k.maker < 0 || k.maker == k.me || k.maker == k.setting.sitOut) {
        return hands;
    }
    for (int tried = 1; tried < kTries; ++tried) {
        const CardSet held = hands[static_cast<std::size_t>(k.maker)] | k.makerShown;
        if (cardCount(held & k.trumps) >= 2) {
            break;
        }
        hands = sampleHands(k, stream);
    }
    return hands;
}

}  // namespace rules
