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
    for (const Entry& e : entries_) {
        if (e.routine) {
            e.routine.destroy();
        }
    }
}

void Scheduler::add(Routine routine, bool holdable) {
    auto h = routine.release();
    if (!h) {
        throw std::logic_error("started an empty routine");
    }
    h.promise().scheduler = this;
    entries_.push_back({h, nullptr, 0, holdable});
    resume(h);
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::start(Routine routine) {
    add(std::move(routine), false);
}

void Scheduler::startHoldable(Routine routine) {
    add(std::move(routine), true);
}

void Scheduler::startMotion(Motion& motion, bool holdable) {
    // As a routine that waits for it from now: it moves from the next frame.
    entries_.push_back({{}, &motion, frame_, holdable});
}

void Scheduler::beginFrame(float dt) {
    frameTime_ = dt;
    now_ += dt;
    ++frame_;
    delayHeldWaits(dt);
}

void Scheduler::delayHeldWaits(double seconds) {
    if (!held_) {
        return;
    }
    heldTime_ += seconds;
    for (const Entry& e : entries_) {
        if (e.holdable && e.routine && e.routine.promise().wait == Routine::Wait::Seconds) {
            e.routine.promise().wakeAt += seconds;
        }
    }
}

namespace {
// Counts a resume (or an arrival) under way for as long as it runs, however it ends.
class Resuming {
  public:
    explicit Resuming(int& count) : count_(count) { ++count_; }
    Resuming(const Resuming&) = delete;
    Resuming& operator=(const Resuming&) = delete;
    ~Resuming() { --count_; }

  private:
    int& count_;
};
}  // namespace

void Scheduler::resume(Routine::Handle h) {
    if (h.promise().wait == Routine::Wait::EndOfFrame) {
        --endOfFrameWaits_;
    }
    h.promise().wait = Routine::Wait::None;
    {
        const Resuming resuming(resuming_);
        h.resume();
    }
    if (h.done()) {
        ++finished_;
    }
    if (auto error = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

void Scheduler::arrive(Entry& e) {
    Motion& motion = *std::exchange(e.motion, nullptr);
    ++finished_;
    const Resuming resuming(resuming_);
    motion.arrived();
}

bool Scheduler::dueNow(const Routine::promise_type& p) const {
    if (p.suspendedIn >= frame_) {
        return false;
    }
    switch (p.wait) {
        case Routine::Wait::Arrival:
            return p.motion->step(frameTime_);
        case Routine::Wait::NextFrame:
            return true;
        case Routine::Wait::Seconds:
            return now_ + kTimeTolerance >= p.wakeAt;
        default:
            return false;
    }
}

void Scheduler::resumeDue() {
    // Entries started while this runs are appended; they took their first step already (or, a
    // motion, wait for the next frame), so they are not due again until a later frame. What
    // runs may append entries, so they are reached by index.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (standsStill(e)) {
            continue;
        }
        if (e.routine) {
            const Routine::Handle h = e.routine;
            if (!h.done() && dueNow(h.promise())) {
                resume(h);
            }
        } else if (e.motion != nullptr && e.startedIn < frame_ && e.motion->step(frameTime_)) {
            arrive(e);
        }
    }
    if (resuming_ == 0) {
        dropFinished();
    }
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
    for (const Entry& e : entries_) {
        Motion* motion = e.moving();
        if (motion == nullptr || standsStill(e)) {
            continue;
        }
        if (motion->pass(frames, dt)) {
            throw std::logic_error("a motion arrived in a frame passed over");
        }
        motion->show();
    }
}

void Scheduler::resumeEndOfFrame() {
    // Most frames nothing waits for their end (only effects do).
    if (endOfFrameWaits_ == 0) {
        return;
    }
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (e.routine && !e.routine.done() &&
            e.routine.promise().wait == Routine::Wait::EndOfFrame && !standsStill(e)) {
            resume(e.routine);
        }
    }
    if (resuming_ == 0) {
        dropFinished();
    }
}

void Scheduler::dropFinished() {
    // Most rounds nothing finished.
    if (finished_ == 0) {
        return;
    }
    finished_ = 0;
    std::erase_if(entries_, [](const Entry& e) {
        if (!e.done()) {
            return false;
        }
        if (e.routine) {
            e.routine.destroy();
        }
        return true;
    });
}

std::optional<double> Scheduler::nextWake() const {
    std::optional<double> next;
    for (const Entry& e : entries_) {
        if (standsStill(e) || e.done()) {
            continue;
        }
        const bool seconds = e.routine && e.routine.promise().wait == Routine::Wait::Seconds;
        const double at = seconds ? e.routine.promise().wakeAt : now_;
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
    for (const Entry& e : entries_) {
        if (standsStill(e) || e.done()) {
            continue;
        }
        if (const Motion* motion = e.moving(); motion != nullptr && dt > 0) {
            const int frames = motion->framesLeft(dt);
            if (!soonestArrival || frames < *soonestArrival) {
                soonestArrival = frames;
            }
            continue;
        }
        const bool seconds = e.routine && e.routine.promise().wait == Routine::Wait::Seconds;
        const double at = seconds ? e.routine.promise().wakeAt : now_;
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
