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
    EXPECT_EQ(s.framesUntilDue(kStep), 2);  // it lands three frames on
    s.moveOn(2, kStep);                     // passed over: moved on, shown once, not arrived
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(motion.shown, 2);
    frame(s);
    EXPECT_EQ(log, std::vector<std::string>{"arrived"});
    EXPECT_EQ(s.running(), 0u);
}

Routine everyFrame(std::vector<std::string>& log, const char* name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await stage::nextFrame();
        log.push_back(name);
    }
}

// A motion on its own that says when it lands, and may set out again from there.
struct Lands : Steps {
    Scheduler& scheduler;
    std::vector<std::string>& log;
    int setOutsLeft;
    Lands(Scheduler& s, std::vector<std::string>& l, float step, int again)
        : Steps(step), scheduler(s), log(l), setOutsLeft(again) {}
    void arrived() override {
        log.push_back("landed");
        if (setOutsLeft-- > 0) {
            done = 0;
            scheduler.start(*this);
        }
    }
};

TEST(Routine, AMotionOnItsOwnMovesFromTheNextFrameInItsTurnAndLandsInIt) {
    Scheduler s;
    std::vector<std::string> log;
    Lands motion(s, log, 0.5f, 0);
    s.start(everyFrame(log, "before", 3));
    s.start(motion);
    s.start(everyFrame(log, "after", 3));
    EXPECT_EQ(motion.shown, 0);  // starting moves nothing yet
    EXPECT_EQ(s.nextWake(), s.now());
    frame(s);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    frame(s);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after", "before", "landed", "after"}));
    EXPECT_EQ(motion.shown, 2);
    EXPECT_EQ(s.running(), 2u);  // let go of once landed
}

TEST(Routine, AMotionOnItsOwnCanSetOutAgainFromItsArrivalAndBeForeseenAndPassedOver) {
    Scheduler s;
    std::vector<std::string> log;
    Lands motion(s, log, 0.25f, 1);
    s.start(motion);
    frame(s);
    ASSERT_EQ(s.framesUntilDue(kStep), 2);  // it lands three frames on
    s.moveOn(2, kStep);
    EXPECT_EQ(motion.shown, 2);  // passed over: moved on and shown once
    frame(s);
    EXPECT_EQ(log, std::vector<std::string>{"landed"});
    EXPECT_EQ(s.running(), 1u);  // out again, from the next frame
    const int shown = motion.shown;
    for (int i = 0; i < 4; ++i) {
        frame(s);
    }
    EXPECT_EQ(motion.shown, shown + 4);
    EXPECT_EQ(log, (std::vector<std::string>{"landed", "landed"}));
    EXPECT_EQ(s.running(), 0u);
    EXPECT_FALSE(s.nextWake());
}

TEST(Routine, AHeldMotionStandsStillAndGoesOnOnceReleased) {
    Scheduler s;
    std::vector<std::string> log;
    Lands held(s, log, 0.5f, 0);
    Steps free(0.125f);
    s.startHoldable(held);
    s.start(free);
    s.hold(true);
    EXPECT_EQ(s.framesUntilDue(kStep), 7);  // the free motion's arrival only
    for (int i = 0; i < 3; ++i) {
        frame(s);
    }
    s.moveOn(4, kStep);
    EXPECT_EQ(held.shown, 0);
    EXPECT_EQ(free.shown, 4);
    s.hold(false);
    frame(s);
    EXPECT_TRUE(log.empty());
    frame(s);
    EXPECT_EQ(log, std::vector<std::string>{"landed"});
}

TEST(Routine, PassingOverTheFrameOfAnArrivalIsRefused) {
    Scheduler s;
    std::vector<std::string> log;
    Steps motion(0.5f);
    s.start(awaitArrival(motion, log));
    EXPECT_THROW(s.moveOn(2, kStep), std::logic_error);
}

}  // namespace

namespace {

TEST(Routine, AHeldRoutineStandsStillAndGoesOnWhereItWasOnceReleased) {
    Scheduler s;
    std::vector<std::string> held;
    std::vector<std::string> free;
    s.startHoldable(record(held, 0.5));
    s.start(record(free, 0.5));
    for (int i = 0; i < 15; ++i) {  // a quarter of a second of the wait
        frame(s);
    }
    s.hold(true);
    ASSERT_TRUE(s.nextWake());
    EXPECT_NEAR(*s.nextWake(), 0.5, 1e-6);  // the free routine's wake only
    for (int i = 0; i < 60; ++i) {
        frame(s);
    }
    s.moveOn(120, kStep);  // frames passed over count as held time too
    EXPECT_EQ(free.size(), 2u);
    EXPECT_EQ(held.size(), 1u);
    EXPECT_FALSE(s.nextWake());  // nothing but the held routine is left
    s.hold(false);
    for (int i = 0; i < 14; ++i) {
        frame(s);
    }
    EXPECT_EQ(held.size(), 1u);
    frame(s);  // the other quarter of a second
    EXPECT_EQ(held.size(), 2u);
}

}  // namespace

// Passing over the frames before a wait ends lands on the same clock, frame and wake-up as
// running the frames one by one: on a clock of whole steps, where the sums are made in one go,
// and on one that a frame of another length took off that grid, where they are made one by one.
TEST(Routine, FramesPassedOverAddUpAsTheFramesThemselvesWould) {
    struct Case {
        const char* what;
        float firstFrame;  // the length of one frame run before the wait begins
        double wait;
    };
    const Case cases[] = {
        {"whole steps, a short wait", kStep, 0.05},
        {"whole steps, exactly three frames", kStep, 3.0 * kStep},
        {"whole steps, a long wait", kStep, 97.3},
        {"off the grid, a short wait", 0.0123f, 0.05},
        {"off the grid, a long wait", 0.0123f, 97.3},
        {"no wait at all", kStep, 0},
    };
    for (const Case& c : cases) {
        Scheduler run;
        Scheduler passed;
        std::vector<std::string> runLog;
        std::vector<std::string> passedLog;
        for (Scheduler* s : {&run, &passed}) {
            frame(*s, c.firstFrame);
            frame(*s);
        }
        run.start(record(runLog, c.wait));
        passed.start(record(passedLog, c.wait));
        while (runLog.size() < 2) {
            frame(run);
        }
        const int skipped = passed.framesUntilDue(kStep);
        passed.moveOn(skipped, kStep);
        EXPECT_EQ(passed.framesUntilDue(kStep), 0) << c.what;
        frame(passed);
        EXPECT_EQ(passedLog.size(), 2u) << c.what;
        EXPECT_EQ(passed.frameNumber(), run.frameNumber()) << c.what << ", " << skipped;
        EXPECT_EQ(passed.now(), run.now()) << c.what;
    }
}
