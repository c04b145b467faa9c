/*
 * Collects per-choice totals and pairwise squared differences in add(), and at the end of each
 * block uses both to stop the choices that trail the leader.
 */
#include "rules/candidate_race.h"

namespace rules {

// choices must not exceed kMax, as the arrays are indexed without a check.
CandidateRace::CandidateRace(int choices) : choices_(choices) {
    for (int c = 0; c < choices_; ++c) {
        running_[static_cast<std::size_t>(c)] = true;
    }
}

int CandidateRace::runners() const {
    int n = 0;
    for (int c = 0; c < choices_; ++c) {
        n += running(c) ? 1 : 0;
    }
    return n;
}

void CandidateRace::add(const std::array<int, kMax>& gains) {
    for (int a = 0; a < choices_; ++a) {
        if (!running(a)) {
            continue;
        }
        const auto ia = static_cast<std::size_t>(a);
        total_[ia] += gains[ia];
        // Only pairs with a < b are stored. A pair with a dropped choice is not read again, so its
        // sum no longer matters.
        for (int b = a + 1; b < choices_; ++b) {
            const std::int64_t d = gains[ia] - gains[static_cast<std::size_t>(b)];
            squares_[ia][static_cast<std::size_t>(b)] += d * d;
        }
    }
    if (++deals_ % kBlock == 0) {
        dropTheBeaten();
    }
}

// Gives -1 when no choice is running.
int CandidateRace::leader() const {
    int best = -1;
    for (int c = 0; c < choices_; ++c) {
        if (running(c) && (best < 0 || total_[static_cast<std::size_t>(c)] >
                                           total_[static_cast<std::size_t>(best)])) {
            best = c;
        }
    }
    return best;
}

void CandidateRace::dropTheBeaten() {
    // The leader is fixed before the loop and skipped in it, so a drop always leaves at least one
    // runner.
    const int best = leader();
    for (int c = 0; c < choices_; ++c) {
        if (c == best || !running(c)) {
            continue;
        }
        // With a lead of 10, squares of 20 drop the choice (100 > 80), while squares of 30 keep it
        // (100 < 120).
        const std::int64_t lead =
            total_[static_cast<std::size_t>(best)] - total_[static_cast<std::size_t>(c)];
        const std::int64_t squares =
            best < c ? squares_[static_cast<std::size_t>(best)][static_cast<std::size_t>(c)]
                     : squares_[static_cast<std::size_t>(c)][static_cast<std::size_t>(best)];
        // lead / sqrt(squares) is the paired mean over its standard error, near enough.
        if (lead > 0 && lead * lead > 4 * squares) {
            running_[static_cast<std::size_t>(c)] = false;
        }
    }
}

}  // namespace rules
