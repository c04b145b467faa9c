/*
 * Answers the computer seats' questions from a small store of finished answers keyed by position.
 * The five overrides go through answerTo, which looks the position up and, on a miss, runs
 * thinkAbout to its end. Calling thinkAbout earlier with a small deal count fills the same store
 * in slices, across as many calls as it takes.
 */
#include "table/thinking_seats.h"

#include <limits>

bool ThinkingSeats::ordersUp(const rules::SeatView& view) {
    return answerTo(view, rules::Question::OrderUp).yes;
}

std::string ThinkingSeats::namesSuit(const rules::SeatView& view) {
    return answerTo(view, rules::Question::NameSuit).suit;
}

int ThinkingSeats::givesUp(const rules::SeatView& view) {
    return answerTo(view, rules::Question::GiveUp).slot;
}

bool ThinkingSeats::goesAlone(const rules::SeatView& view) {
    return answerTo(view, rules::Question::GoAlone).yes;
}

int ThinkingSeats::plays(const rules::SeatView& view) {
    return answerTo(view, rules::Question::Play).slot;
}

// The reference points into kept_, whose entries a later keep may shift, so the callers take their
// field from it at once.
const rules::StrongAnswer& ThinkingSeats::answerTo(const rules::SeatView& view,
                                                   rules::Question question) {
    const std::uint64_t position = rules::positionSeed(view, question);
    if (const Kept* kept = find(position)) {
        return kept->answer;
    }
    ++answeredWhenAsked_;
    thinkAbout(view, question, std::numeric_limits<int>::max());
    return find(position)->answer;
}

bool ThinkingSeats::thinkAbout(const rules::SeatView& view, rules::Question question, int deals) {
    const std::uint64_t position = rules::positionSeed(view, question);
    if (find(position) != nullptr) {
        return true;
    }
    // There is one player for all positions: a question about another position restarts it, and
    // the unfinished work on the earlier one is lost.
    if (!working_ || underWay_ != position) {
        player_.begin(view, question);
        underWay_ = position;
        working_ = true;
    }
    if (!player_.step(deals)) {
        return false;
    }
    working_ = false;
    keep(position, player_.answer());
    return true;
}

const ThinkingSeats::Kept* ThinkingSeats::find(std::uint64_t position) const {
    for (std::size_t i = 0; i < keptCount_; ++i) {
        if (kept_[i].position == position) {
            return &kept_[i];
        }
    }
    return nullptr;
}

void ThinkingSeats::keep(std::uint64_t position, const rules::StrongAnswer& answer) {
    // With four kept, entries 1 to 3 move down to 0 to 2, the count drops to 3 and the new answer
    // lands at index 3.
    if (keptCount_ == kept_.size()) {
        // The oldest goes: its turn is over by the time a turn has worked out this many.
        for (std::size_t i = 1; i < kept_.size(); ++i) {
            kept_[i - 1] = kept_[i];
        }
        --keptCount_;
    }
    kept_[keptCount_++] = {position, answer};
}
