#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "stage/scheduler.h"

namespace {

using stage::Routine;
using stage::Scheduler;

constexpr float kStep = 1.0f / 60.0f;

// One frame as the stage runs it: routines due this frame, then those at the end of it.
void frame(Scheduler& s, float dt = kStep) {
    s.beginFrame(dt);
    s.resumeDue();
    s.resumeEndOfFrame();
}

Routine record(std::vector<std::string>& log, double seconds) {
    log.push_back("first step");
    co_await stage::waitSeconds(seconds);
    log.push_back("after wait");
}

TEST(Routine, FirstStepRunsAtOnceAndAWaitOfAFiftiethResumesOnTheThirdFrame) {
    Scheduler s;
    std::vector<std::string> log;
    s.start(record(log, 0.05));
    EXPECT_EQ(log, std::vector<std::string>{"first step"});
    frame(s);
    frame(s);
    EXPECT_EQ(log.size(), 1u);
    frame(s);  // 3 / 60 s = 0.05 s: the first frame at which the time has passed
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(s.running(), 0u);
}

TEST(Routine, AWaitNeverEndsInTheFrameThatBeganIt) {
    Scheduler s;
    std::vector<std::string> log;
    s.start(record(log, 0));
    s.resumeDue();
    EXPECT_EQ(log.size(), 1u);
    frame(s);
    EXPECT_EQ(log.size(), 2u);
}

Routine phases(std::vector<std::string>& log) {
    co_await stage::nextFrame();
    log.push_back("next frame");
    co_await stage::endOfFrame();
    log.push_back("end of frame");
}

TEST(Routine, EndOfFrameResumesAfterTheFramesOtherRoutines) {
    Scheduler s;
    std::vector<std::string> log;
    s.start(phases(log));
    s.beginFrame(kStep);
    s.resumeDue();
    EXPECT_EQ(log, std::vector<std::string>{"next frame"});
    s.resumeEndOfFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "end of frame"}));
}

Routine starter(Scheduler& s, std::vector<std::string>& log) {
    co_await stage::nextFrame();
    s.start(record(log, 0.05));  // started from inside a resume: must not disturb the loop
    log.push_back("starter done");
}

TEST(Routine, RoutinesStartedDuringAFrameRunTheirFirstStepAtOnce) {
    Scheduler s;
    std::vector<std::string> log;
    s.start(starter(s, log));
    frame(s);
    EXPECT_EQ(log, (std::vector<std::string>{"first step", "starter done"}));
    for (int i = 0; i < 3; ++i) {
        frame(s);
    }
    EXPECT_EQ(log.back(), "after wait");
}

struct Flag {
    bool& destroyed;
    ~Flag() { destroyed = true; }
};

Routine holdsAFlag(bool& destroyed) {
    Flag f{destroyed};
    co_await stage::waitSeconds(100);
}

TEST(Routine, DestroyingTheSchedulerDestroysSuspendedRoutines) {
    bool destroyed = false;
    {
        Scheduler s;
        s.start(holdsAFlag(destroyed));
        frame(s);
        EXPECT_FALSE(destroyed);
        EXPECT_EQ(s.running(), 1u);
        ASSERT_TRUE(s.nextWake().has_value());
        EXPECT_NEAR(*s.nextWake(), 100, 1e-6);
    }
    EXPECT_TRUE(destroyed);
}

Routine fails() {
    co_await stage::nextFrame();
    throw std::runtime_error("boom");
}

TEST(Routine, AnErrorInARoutineReachesTheFrameLoop) {
    Scheduler s;
    s.start(fails());
    s.beginFrame(kStep);
    EXPECT_THROW(s.resumeDue(), std::runtime_error);
}

// Arrives once its steps add up to one; counts the frames it was shown in.
struct Steps : stage::Motion {
    float each;
    float done = 0;
    int shown = 0;
    explicit Steps(float step) : each(step) {}
    bool step(float) override {
        done += each;
        ++shown;
        return done >= 1;
    }
    bool pass(int frames, float) override {
        for (int i = 0; i < frames; ++i) {
            done += each;
        }
        return done >= 1;
    }
    void show() override { ++shown; }
    int framesLeft(float) const override {
        float u = done;
        int frames = 0;
        do {
            u += each;
            ++frames;
        } while (u < 1);
        return frames;
    }
};

Routine awaitArrival(stage::Motion& motion, std::vector<std::string>& log) {
    co_await stage::untilArrived(motion);
    log.push_back("arrived");
}

TEST(Routine, AwaitingAMotionResumesInTheFrameItArrivesAndCanBeForeseen) {
    Scheduler s;
    std::vector<std::string> log;
    Steps motion(0.25f);
    s.start(awaitArrival(motion, log));
    // A window draws every frame of a motion; a headless run may look ahead to its arrival.
    EXPECT_EQ(s.nextWake(), s.now());
    frame(s);
    ASSERT_TRUE(s.nextResume(kStep));
    EXPECT_NEAR(*s.nextResume(kStep), s.now() + 3 * kStep, 1e-6);  // three frames on
    s.moveOn(2, kStep);  // passed over: moved on, shown once, not arrived
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(motion.shown, 2);
    frame(s);
    EXPECT_EQ(log, std::vector<std::string>{"arrived"});
    EXPECT_EQ(s.running(), 0u);
}

TEST(Routine, PassingOverTheFrameOfAnArrivalIsRefused) {
    Scheduler s;
    std::vector<std::string> log;
    Steps motion(0.5f);
    s.start(awaitArrival(motion, log));
    EXPECT_THROW(s.moveOn(2, kStep), std::logic_error);
}

}  // namespace
