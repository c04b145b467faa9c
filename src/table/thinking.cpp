#include <algorithm>
#include <limits>

#include "stage/stage.h"
#include "table/game_manager.h"

namespace {

// Whether `question` is what the course asks `seat` now: a turn's routine begins its work when
// the turn begins, and only what the course will ask is worth working out.
bool asksNow(const rules::Course& c, int seat, rules::Question question) {
    const rules::CourseState& s = c.state();
    switch (question) {
        case rules::Question::OrderUp:
        case rules::Question::NameSuit:
            return c.phase() == rules::Phase::Bidding && s.turn == seat &&
                   s.faceupRound == (question == rules::Question::OrderUp);
        case rules::Question::GiveUp:
            return c.phase() == rules::Phase::Exchange && c.dealer() == seat;
        case rules::Question::GoAlone:
            return c.phase() == rules::Phase::Alone && s.maker == seat;
        case rules::Question::Play:
            return c.phase() == rules::Phase::Playing && s.turn == seat;
    }
    return false;
}

}  // namespace

void GameManager::seatStrongPlayers() {
    strongSeats_ = std::make_unique<ThinkingSeats>();
    for (int seat = 2; seat <= 4; ++seat) {
        seatPlayer(seat, *strongSeats_);
    }
}

void GameManager::thinkAhead(const rules::Course& course, int seat, rules::Question question) {
    if (!strongSeats_ || seat < 2 || seat > 4 || !asksNow(course, seat, question)) {
        return;
    }
    ahead_.course = course;
    ahead_.seat = seat;
    ahead_.question = question;
    ahead_.view = ahead_.course.seatView(seat);
    ahead_.active = true;
    stage_.startHoldable(thinkInFrames());
}

stage::Routine GameManager::thinkInFrames() {
    while (!thinkThisFrame()) {
        co_await stage::nextFrame();
    }
}

bool GameManager::thinkThisFrame() {
    if (!ahead_.active) {
        return true;
    }
    return workThisFrame([this](int deals) {
        while (ahead_.active && deals > 0) {
            if (strongSeats_->thinkAbout(ahead_.view, ahead_.question, deals)) {
                ahead_.active = nextAskedAtOnce();
            }
            // One question's deals at a time: what is left goes to the next question.
            deals = deals == std::numeric_limits<int>::max() ? deals : 0;
        }
        return !ahead_.active;
    });
}

bool GameManager::workThisFrame(const std::function<bool(int deals)>& work) {
    using Clock = std::chrono::steady_clock;
    if (!thinkingPerFrame) {
        return work(std::numeric_limits<int>::max());
    }
    // A turn's routine and the thinking's own may both call in one frame: they share its time.
    const std::uint64_t frame = stage_.scheduler().frameNumber();
    if (frame != thinkingFrame_) {
        thinkingFrame_ = frame;
        thinkingFrameStart_ = Clock::now();
        thoughtThisFrame_ = false;
    }
    const auto budget = std::chrono::duration<double>(*thinkingPerFrame);
    // At least one deal a frame, so that the work comes to its end however short the time.
    bool done = false;
    while (!done && (!thoughtThisFrame_ || Clock::now() - thinkingFrameStart_ < budget)) {
        if (!thoughtThisFrame_) {
            thoughtThisFrame_ = true;
            ++framesThought;
        }
        done = work(1);
    }
    const std::chrono::duration<double> spent = Clock::now() - thinkingFrameStart_;
    longestThinking = std::max(longestThinking, spent.count());
    return done;
}

bool GameManager::nextAskedAtOnce() {
    rules::Course& c = ahead_.course;
    const rules::SeatView& view = ahead_.view;
    const int seat = ahead_.seat;
    // The answer just worked out, played ahead as the table will play it.
    switch (ahead_.question) {
        case rules::Question::OrderUp:
            if (!strongSeats_->ordersUp(view)) {
                return false;
            }
            c.orderUp(seat);
            break;
        case rules::Question::NameSuit: {
            std::string named = strongSeats_->namesSuit(view);
            if (named.empty() && !c.mayPass(seat)) {
                named = computerRules_.namesSuit(view);
            }
            if (named.empty()) {
                return false;
            }
            c.nameSuit(seat, named);
            break;
        }
        case rules::Question::GiveUp:
            c.giveUp(
                c.seat(seat).cardsList.at(static_cast<std::size_t>(strongSeats_->givesUp(view))));
            break;
        case rules::Question::GoAlone:
        case rules::Question::Play:
            return false;
    }
    // The user's own give-up: which card it is, the maker after it does not see.
    if (c.phase() == rules::Phase::Exchange && c.dealer() == 1) {
        c.giveUp(c.seat(1).cardsList.at(0));
    }
    if (c.phase() == rules::Phase::Exchange && c.dealer() >= 2) {
        ahead_.seat = c.dealer();
        ahead_.question = rules::Question::GiveUp;
    } else if (c.phase() == rules::Phase::Alone && c.state().maker >= 2) {
        ahead_.seat = c.state().maker;
        ahead_.question = rules::Question::GoAlone;
    } else {
        return false;
    }
    ahead_.view = c.seatView(ahead_.seat);
    return true;
}

void GameManager::thinkWhileAsked(UserQuestion asked) {
    if (!strongSeats_) {
        return;
    }
    rules::Course ahead = course_;
    if (asked == UserQuestion::OrderUp && asksNow(ahead, 1, rules::Question::OrderUp) &&
        ahead.dealer() >= 2) {
        ahead.orderUp(1);
        thinkAhead(ahead, ahead.dealer(), rules::Question::GiveUp);
    } else if (asked == UserQuestion::GiveUp && asksNow(ahead, 1, rules::Question::GiveUp) &&
               ahead.state().maker >= 2) {
        // Which card the user gives up, the maker does not see.
        ahead.giveUp(ahead.seat(1).cardsList.at(0));
        thinkAhead(ahead, ahead.state().maker, rules::Question::GoAlone);
    }
}
