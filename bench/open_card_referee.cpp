/*
 * Measures play against perfect information by solving hands with every card open. The referee
 * turns a course into a solver position, asks how many tricks the makers can reach from it, and
 * counts the answers in a tally that can be merged with others and printed. The open-card result
 * of a hand is held from its first card until the hand is scored, so look has to run before that
 * card is played, and cardChosen before the chosen card leaves the hand.
 */
#include "open_card_referee.h"

#include <algorithm>
#include <cstdio>

#include "rules/score_rules.h"

namespace {

// Maps a trick count to a row or column of the outcome table: 0, 1 and 2 share index 0, then 3
// gives 1, 4 gives 2 and 5 gives 3.
int outcomeIndex(int makersTricks) {
    return makersTricks < 3 ? 0 : makersTricks - 2;
}

}  // namespace

// Sums cell by cell, so tallies gathered separately can be joined in any order.
void RefereeTally::add(const RefereeTally& other) {
    for (std::size_t a = 0; a < outcomes.size(); ++a) {
        for (std::size_t b = 0; b < outcomes[a].size(); ++b) {
            for (std::size_t x = 0; x < 4; ++x) {
                for (std::size_t y = 0; y < 4; ++y) {
                    outcomes[a][b][x][y] += other.outcomes[a][b][x][y];
                }
            }
        }
    }
    for (std::size_t t = 0; t < choices.size(); ++t) {
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t side = 0; side < 2; ++side) {
                Choices& mine = choices[t][p][side];
                const Choices& theirs = other.choices[t][p][side];
                mine.decisions += theirs.decisions;
                mine.worse += theirs.worse;
                mine.pointsLost += theirs.pointsLost;
            }
        }
    }
}

void RefereeTally::print() const {
    for (std::size_t strong = 0; strong < 2; ++strong) {
        for (std::size_t alone = 0; alone < 2; ++alone) {
            std::printf(
                "hands made by %s%s: makers' tricks open-card (rows) and at the table "
                "(columns), 0-2 / 3 / 4 / 5\n",
                strong == 0 ? "a Strong seat" : "another seat", alone == 1 ? " alone" : "");
            for (std::size_t open = 0; open < 4; ++open) {
                const auto& row = outcomes[strong][alone][open];
                std::printf("  %s: %7ld %7ld %7ld %7ld\n",
                            open == 0   ? "0-2"
                            : open == 1 ? "  3"
                            : open == 2 ? "  4"
                                        : "  5",
                            row[0], row[1], row[2], row[3]);
            }
        }
    }
    std::printf(
        "Strong cards against the best open card: trick, place, side, decisions, worse, "
        "points lost\n");
    for (std::size_t t = 0; t < choices.size(); ++t) {
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t side = 0; side < 2; ++side) {
                const Choices& c = choices[t][p][side];
                // Combinations that never came up are left out; trick and place count from 0 in
                // the table and from 1 in print.
                if (c.decisions > 0) {
                    std::printf("  %zu %zu %s %7ld %6ld %6ld\n", t + 1, p + 1,
                                side == 0 ? "makers   " : "defenders", c.decisions, c.worse,
                                c.pointsLost);
                }
            }
        }
    }
}

rules::PlayState OpenCardReferee::positionNow(const rules::Course& c) {
    const rules::CourseState& s = c.state();
    const int maker = s.maker - 1;
    const int alone = c.aloneSeat();
    // The partner of a lone seat sits out: alone 1 gives 3, and alone 4 gives 5 % 4 + 1 = 2.
    const int sitOut = alone != 0 ? (alone + 1) % 4 + 1 : 0;  // a seat, 0 for none
    // The trump order read below belongs to this hand, so the solver must be told the hand first.
    // With nobody sitting out the last value is -1.
    solver_.setHand({rules::suitIndex(s.trump), rules::teamOf(maker), sitOut - 1});
    const rules::TrumpOrder& order = solver_.order();
    const rules::TrickRecord& trick = s.tricks[static_cast<std::size_t>(s.tricksPlayed)];
    rules::PlayState p;
    for (int seat = 1; seat <= 4; ++seat) {
        const auto i = static_cast<std::size_t>(seat - 1);
        rules::CardSet held = 0;
        for (int slot = 0; slot < 5; ++slot) {
            const int card = s.seats[i].cardsList[static_cast<std::size_t>(slot)];
            if (card >= 0) {
                held |= rules::cardBit(c.valueOf(card));
            }
        }
        // A card already on the table goes back into its owner's hand here, because the replay
        // below plays it again from there.
        if (trick.cards[i] != rules::kNoCard) {
            held |= rules::cardBit(c.valueOf(trick.cards[i]));
        }
        p.hands[i] = seat == sitOut ? 0 : order.ranksOf(held);
    }
    const int makersTeam = rules::teamOf(maker);
    // Team 0 holds seat indexes 0 and 2, team 1 holds 1 and 3, so the team number is also the
    // index of its first seat.
    p.makersTricks = s.seats[static_cast<std::size_t>(makersTeam)].handCtr +
                     s.seats[static_cast<std::size_t>(makersTeam + 2)].handCtr;
    p.tricksLeft = 5 - s.tricksPlayed;
    p.leader = p.toPlay = trick.leader - 1;
    // Replays in turn order from the leader, not in seat order; seats that have not played yet are
    // passed over.
    for (int i = 0, seat = trick.leader - 1; i < 4; ++i, seat = (seat + 1) % 4) {
        const int card = trick.cards[static_cast<std::size_t>(seat)];
        if (seat != sitOut - 1 && card != rules::kNoCard) {
            solver_.play(p, order.rankOf(c.valueOf(card)));
        }
    }
    return p;
}

// Anything under three tricks comes back as 0. Asking for 5 before 4 settles a sweep in two
// searches, and no position takes more than three.
int OpenCardReferee::makersTricks(const rules::PlayState& s) {
    if (!solver_.makersReach(s, 3)) {
        return 0;
    }
    if (solver_.makersReach(s, 5)) {
        return 5;
    }
    return solver_.makersReach(s, 4) ? 4 : 3;
}

void OpenCardReferee::look(const rules::Course& c) {
    // A negative openTricks_ means not yet solved, since 0 is a real outcome; later cards of the
    // hand therefore skip the search.
    if (c.phase() == rules::Phase::Playing && openTricks_ < 0) {
        openTricks_ = makersTricks(positionNow(c));
    } else if (c.phase() == rules::Phase::NoTrump) {
        openTricks_ = -1;
    }
}

void OpenCardReferee::handScored(const rules::Course& c, bool strongMaker) {
    // Without an open-card result there is nothing to compare, so the hand is not counted.
    if (openTricks_ < 0) {
        return;
    }
    const rules::HandResult& r = c.handResult();
    const int atTable = r.tricks[static_cast<std::size_t>(rules::teamOf(r.maker - 1))];
    ++tally_.outcomes[strongMaker ? 0 : 1][r.alone ? 1 : 0][static_cast<std::size_t>(
        outcomeIndex(openTricks_))][static_cast<std::size_t>(outcomeIndex(atTable))];
    openTricks_ = -1;
}

// Tries each legal card on a copy of the position and scores the hand that follows. The slot must
// be one of view.legal, as only those entries of points are filled.
void OpenCardReferee::cardChosen(const rules::Course& c, const rules::SeatView& view, int slot) {
    if (view.legal.size() < 2) {
        return;
    }
    const rules::CourseState& s = c.state();
    const rules::PlayState now = positionNow(c);
    const int maker = s.maker - 1;
    const bool teamOneMakes = rules::teamOf(maker) == 0;
    const int myTeam = rules::teamOf(view.seat - 1);
    std::array<int, 5> points{};
    int best = -100;
    for (int legal : view.legal) {
        rules::PlayState next = now;
        const int card = s.seats[static_cast<std::size_t>(view.seat - 1)]
                             .cardsList[static_cast<std::size_t>(legal)];
        solver_.play(next, solver_.order().rankOf(c.valueOf(card)));
        const int tricks = makersTricks(next);
        // The score takes team one's tricks first. If seat 2 made trump and the makers reach 3,
        // team one is given 2 and team two 3.
        const rules::HandScore score =
            rules::pointsOfHand(maker + 1, teamOneMakes ? tricks : 5 - tricks,
                                teamOneMakes ? 5 - tricks : tricks, c.aloneSeat() != 0);
        const int mine = myTeam == 0 ? score.team1 - score.team2 : score.team2 - score.team1;
        points[static_cast<std::size_t>(legal)] = mine;
        best = std::max(best, mine);
    }
    RefereeTally::Choices& choices =
        tally_.choices[static_cast<std::size_t>(s.tricksPlayed)][static_cast<std::size_t>(
            now.cardsDown)][rules::teamOf(maker) == myTeam ? 0 : 1];
    // If the legal cards lead to 2, 1 and 1 points and a 1 was chosen, one point is lost and the
    // choice counts as worse; a tie with the best loses nothing.
    const int lost = best - points[static_cast<std::size_t>(slot)];
    ++choices.decisions;
    choices.worse += lost > 0 ? 1 : 0;
    choices.pointsLost += lost;
}
