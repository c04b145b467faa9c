#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "stage/frame_driver.h"
#include "stage/parking.h"
#include "table_fixture.h"

namespace {

class SoundButtonTest : public TableTest {
  protected:
    // The speaker on whichever of the two sound buttons stands at the sound button's spot.
    int shownSpeaker() {
        const bool switchOn = at("soundOff") != kParked;
        EXPECT_NE(switchOn, at("soundON") != kParked) << "exactly one sound button stands";
        const stage::StageObject& speaker = object(switchOn ? "soundOffSpeaker" : "soundOnSpeaker");
        EXPECT_EQ(speaker.sprite.kind, stage::SpriteKind::Speaker);
        return speaker.sprite.index;
    }
};

TEST_F(SoundButtonTest, TheSpeakerIsStruckThroughWhileTheGameIsSilentForAnyReason) {
    // Muted and without an audio device, the platform can make no sound; the SDL platform's
    // answer for each is checked with the audio device itself.
    struct Case {
        const char* what;
        bool switchOn;
        bool audible;
        int speaker;
    };
    const Case cases[] = {
        {"switch on, sound can be heard", true, true, stage::kSpeakerSounding},
        {"switch on, muted or no audio device", true, false, stage::kSpeakerSilent},
        {"switch off, sound can be heard", false, true, stage::kSpeakerSilent},
        {"switch off, muted or no audio device", false, false, stage::kSpeakerSilent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.setSoundAudible(c.audible);
        // Built silent from the start, and switched off both by a tap and by the setting kept
        // from the last run.
        for (const bool fromSettings : {false, true}) {
            AppSettings settings;
            settings.soundOn = !fromSettings || c.switchOn;
            app = std::make_unique<App>(platform, 7, 1280, 800, settings);
            frames(1);
            if (!fromSettings && !c.switchOn) {
                tap("soundOff");
            }
            EXPECT_EQ(shownSpeaker(), c.speaker) << (fromSettings ? "from settings" : "by a tap");
        }
    }
    // Switched back on, the speaker sounds again.
    platform.setSoundAudible(true);
    open();
    tap("soundOff");
    tap("soundON");
    EXPECT_EQ(shownSpeaker(), stage::kSpeakerSounding);
}

TEST_F(SoundButtonTest, TheSpeakerChangesInTheNextFrameWhenTheDeviceOpensLate) {
    platform.setSoundAudible(false);
    open();
    frames(1);
    EXPECT_EQ(shownSpeaker(), stage::kSpeakerSilent);
    platform.setSoundAudible(true);
    frames(1);
    EXPECT_EQ(shownSpeaker(), stage::kSpeakerSounding);
    // And back, should the device be lost: it also shows while the offer holds the table.
    openWithOffer();
    frames(1);
    platform.setSoundAudible(false);
    frames(1);
    EXPECT_EQ(shownSpeaker(), stage::kSpeakerSilent);
}

// A window with no input whose clock the waits move on; the audio device opens at a wait.
class LateAudioWindow : public stage::FrameDriver {
  public:
    explicit LateAudioWindow(stage::HeadlessPlatform& platform) : platform_(platform) {}
    double now() override { return clock_; }
    bool pollInput(stage::Stage&, bool&) override { return waits_ < 4; }
    bool inBackground() const override { return false; }
    void waitForInput(std::optional<double> seconds) override {
        if (++waits_ == 2) {
            platform_.setSoundAudible(true);
        }
        clock_ += seconds.value_or(3600);
    }
    void present(const stage::Stage&) override { clock_ += 1.0 / 60; }
    void pause(bool) override {}

  private:
    stage::HeadlessPlatform& platform_;
    double clock_ = 0;
    int waits_ = 0;
};

TEST_F(SoundButtonTest, TheFrameLoopDrawsTheSpeakerAgainWhenTheDeviceOpensWhileItSleeps) {
    // On the settings screen nothing is due: the loop sleeps, and would sleep on past the
    // device opening.
    platform.setSoundAudible(false);
    app = std::make_unique<App>(platform, 7, 1280, 800, AppSettings{}, "Settings");
    LateAudioWindow window(platform);
    const FrameLoopCounts counts = runFrameLoop(*app, window);
    EXPECT_EQ(counts.frames, 2) << "the first frame, and one when the device opened";
    EXPECT_EQ(object("soundName").text, "Sound");
}

TEST_F(SoundButtonTest, TheSettingsSayTheGameIsSilent) {
    platform.setSoundAudible(false);
    app = std::make_unique<App>(platform, 7, 1280, 800, AppSettings{}, "Settings");
    frames(1);
    EXPECT_EQ(object("soundName").text, "Sound (silent)");
    platform.setSoundAudible(true);
    frames(1);
    EXPECT_EQ(object("soundName").text, "Sound");
}

}  // namespace
