#include "stage/scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace stage {

namespace {
// Game time accumulates 1/60 s steps; the tolerance keeps a wait of exactly three steps from
// slipping to a fourth frame through rounding.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void detail::suspendOn(Routine::Handle h, Routine::Wait wait, double seconds) {
    auto& p = h.promise();
    if (p.scheduler == nullptr) {
        throw std::logic_error("a routine waited before a scheduler started it");
    }
    if (wait == Routine::Wait::EndOfFrame) {
        ++p.scheduler->endOfFrameWaits_;
    }
    p.wait = wait;
    p.suspendedIn = p.scheduler->frame_;
    p.wakeAt = p.scheduler->now_ + seconds;
}

Scheduler::~Scheduler() {
    for (auto h : routines_) {
        h.destroy();
    }
}

void Scheduler::start(Routine routine) {
    auto h = routine.release();
    if (!h) {
        throw std::logic_error("started an empty routine");
    }
    h.promise().scheduler = this;
    routines_.push_back(h);
    resume(h);
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::startHoldable(Routine routine) {
    auto h = routine.release();
    if (!h) {
        throw std::logic_error("started an empty routine");
    }
    h.promise().holdable = true;
    start(Routine::adopt(h));
}

void Scheduler::beginFrame(float dt) {
    frameTime_ = dt;
    now_ += dt;
    ++frame_;
    delayHeldWaits(dt);
}

void Scheduler::delayHeldWaits(double seconds) {
    if (held_) {
        heldTime_ += seconds;
    }
    for (auto h : routines_) {
        auto& p = h.promise();
        if (standsStill(p) && p.wait == Routine::Wait::Seconds) {
            p.wakeAt += seconds;
        }
    }
}

void Scheduler::resume(Routine::Handle h) {
    if (h.promise().wait == Routine::Wait::EndOfFrame) {
        --endOfFrameWaits_;
    }
    h.promise().wait = Routine::Wait::None;
    ++resuming_;
    h.resume();
    --resuming_;
    if (auto error = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

template <class Due>
void Scheduler::resumeWhere(Due due) {
    // Routines started while this runs are appended; they took their first step already and
    // suspended in this frame, so they are not due again until a later frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto h = routines_[i];
        if (!h.done() && due(h.promise())) {
            resume(h);
        }
    }
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::resumeDue() {
    resumeWhere([this](const Routine::promise_type& p) {
        if (p.suspendedIn >= frame_ || standsStill(p)) {
            return false;
        }
        if (p.wait == Routine::Wait::Arrival) {
            return p.motion->step(frameTime_);
        }
        return p.wait == Routine::Wait::NextFrame ||
               (p.wait == Routine::Wait::Seconds && now_ + kTimeTolerance >= p.wakeAt);
    });
}

void Scheduler::moveOn(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        beginFrame(dt);
    }
    moveMotions(frames, dt);
}

bool Scheduler::sumsExactly(long frames, float dt) const {
    // A float step is a whole number (below 2^24) of units of its lowest mantissa bit. A clock
    // that stands at frame_ such steps stands on their grid, and it stays on it, every sum exact,
    // while the count of units fits a double's mantissa: for 2^29 frames, months of 1/60 s.
    constexpr long kFrames = 1L << 29;
    return dt > 0 && frames >= 0 && static_cast<long>(frame_) + frames < kFrames &&
           now_ == static_cast<double>(frame_) * static_cast<double>(dt);
}

double Scheduler::clockAfter(long frames, float dt) const {
    if (sumsExactly(frames, dt)) {
        return now_ + static_cast<double>(frames) * static_cast<double>(dt);
    }
    double at = now_;
    for (long k = 0; k < frames; ++k) {
        at += dt;
    }
    return at;
}

int Scheduler::framesBefore(double wake, float dt) const {
    // The frame after the last one passed over must reach `wake`, by the clock's own sums.
    const double ahead = dt > 0 ? (wake - now_) / static_cast<double>(dt) : 0;
    const long estimate = ahead > 1 && ahead < (1L << 30) ? static_cast<long>(ahead) - 1 : 0;
    if (sumsExactly(estimate + 4, dt)) {
        auto passes = [&](long frames) {
            return now_ + static_cast<double>(frames + 1) * static_cast<double>(dt) +
                       kTimeTolerance <
                   wake;
        };
        long frames = estimate;
        while (frames > 0 && !passes(frames - 1)) {
            --frames;
        }
        while (passes(frames)) {
            ++frames;
        }
        return static_cast<int>(frames);
    }
    double now = now_;
    int frames = 0;
    while (now + dt + kTimeTolerance < wake) {
        now += dt;
        ++frames;
    }
    return frames;
}

int Scheduler::moveOnBefore(double wake, float dt) {
    const int frames = framesBefore(wake, dt);
    if (frames > 0) {
        frameTime_ = dt;
        now_ = clockAfter(frames, dt);
        frame_ += static_cast<std::uint64_t>(frames);
    }
    moveMotions(frames, dt);
    return frames;
}

void Scheduler::moveMotions(int frames, float dt) {
    if (frames <= 0) {
        return;
    }
    for (auto h : routines_) {
        auto& p = h.promise();
        if (p.wait != Routine::Wait::Arrival || standsStill(p)) {
            continue;
        }
        if (p.motion->pass(frames, dt)) {
            throw std::logic_error("a motion arrived in a frame passed over");
        }
        p.motion->show();
    }
}

void Scheduler::resumeEndOfFrame() {
    // Most frames nothing waits for their end (only effects do).
    if (endOfFrameWaits_ == 0) {
        return;
    }
    resumeWhere([this](const Routine::promise_type& p) {
        return p.wait == Routine::Wait::EndOfFrame && !standsStill(p);
    });
}

void Scheduler::dropFinished() {
    std::erase_if(routines_, [](Routine::Handle h) {
        if (h.done()) {
            h.destroy();
            return true;
        }
        return false;
    });
}

std::optional<double> Scheduler::nextWake() const {
    std::optional<double> next;
    for (auto h : routines_) {
        const auto& p = h.promise();
        if (standsStill(p)) {
            continue;
        }
        const double at = p.wait == Routine::Wait::Seconds ? p.wakeAt : now_;
        if (!next || at < *next) {
            next = at;
        }
    }
    return next;
}

std::optional<double> Scheduler::nextResume(float dt) const {
    std::optional<double> next;
    // Arrivals land on the frame that the soonest of them needs; the sum of that many frames is
    // then made once, as the frames themselves make it, so the arrival lands on its frame.
    std::optional<int> soonestArrival;
    for (auto h : routines_) {
        const auto& p = h.promise();
        if (standsStill(p)) {
            continue;
        }
        double at = now_;
        if (p.wait == Routine::Wait::Seconds) {
            at = p.wakeAt;
        } else if (p.wait == Routine::Wait::Arrival && dt > 0) {
            const int frames = p.motion->framesLeft(dt);
            if (!soonestArrival || frames < *soonestArrival) {
                soonestArrival = frames;
            }
            continue;
        }
        if (!next || at < *next) {
            next = at;
        }
    }
    if (soonestArrival) {
        const double at = clockAfter(*soonestArrival, dt);
        if (!next || at < *next) {
            next = at;
        }
    }
    return next;
}

}  // namespace stage
