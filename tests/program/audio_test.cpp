#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>

#include "stage/sdl/audio.h"
#include "stage/sdl/clip_maker.h"
#include "stage/sdl/sdl_platform.h"
#include "stage/sound_synth.h"

namespace {

using stage::SoundId;
using stage::sdl::Audio;

// Each test picks SDL's audio driver before SDL starts its audio, and shuts it down after.
class AudioOutput : public ::testing::Test {
  protected:
    void TearDown() override {
        SDL_Quit();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
};

TEST_F(AudioOutput, MutedItNeverOpensTheDevice) {
    Audio audio(/*mute=*/true);
    audio.open();
    audio.play(SoundId::table, 0.7f);
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(audio.failure().empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioOutput, WithoutADeviceItIsSilentAndSaysWhy) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    Audio audio(false);
    audio.play(SoundId::table, 0.7f);
    EXPECT_TRUE(audio.silent());
    EXPECT_FALSE(audio.ready());
    EXPECT_FALSE(audio.failure().empty());
}

// What the sound button and the settings show: whether the platform can make sound, before
// and after the device is opened after the first frame.
TEST_F(AudioOutput, ThePlatformSaysWhetherSoundCanBeHeard) {
    struct Case {
        const char* what;
        bool mute;
        const char* driver;
        bool audibleBefore;
        bool audibleAfter;
    };
    const Case cases[] = {
        {"muted", true, "dummy", false, false},
        {"no audio device", false, "no such driver", true, false},
        {"a device", false, "dummy", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        {
            stage::sdl::SdlPlatform platform(c.mute);
            EXPECT_EQ(platform.soundAudible(), c.audibleBefore);
            platform.openAudio();
            EXPECT_EQ(platform.soundAudible(), c.audibleAfter);
        }
        SDL_Quit();
    }
}

// The bytes written to a file so far.
std::vector<std::uint8_t> readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uintmax_t sizeOf(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// SDL's disk driver writes what it would have played to a file, here at about twenty times the
// speed of sound. Played one at a time at full volume over silence, each clip must reach the
// file byte for byte as it was made: made, handed to a voice, mixed and played to its end.
TEST_F(AudioOutput, EveryClipReachesTheDeviceWhole) {
    const std::string file = std::string(PARTNERS_TEST_OUTPUT) + "/audio_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    const stage::sdl::DeviceSpec device{48000, AUDIO_S16SYS, 2};
    {
        Audio audio(false);
        audio.open();
        for (int waited = 0; !audio.ready() && !audio.silent() && waited < 5000; waited += 10) {
            SDL_Delay(10);
        }
        ASSERT_TRUE(audio.ready()) << audio.failure();
        for (const SoundId clip : stage::kAllSounds) {
            // Written past the clip's end, with room for the file's own buffering, before the
            // next one starts, so that no two clips overlap.
            const std::size_t length = stage::sdl::makeClip(clip, device).size();
            const std::uintmax_t until = sizeOf(file) + length + 64 * 1024;
            audio.play(clip, 1);
            for (int waited = 0; sizeOf(file) < until && waited < 10000; waited += 5) {
                SDL_Delay(5);
            }
        }
    }
    const std::vector<std::uint8_t> heard = readAll(file);
    for (const SoundId clip : stage::kAllSounds) {
        std::vector<std::uint8_t> made = stage::sdl::makeClip(clip, device);
        // A clip fades in and out of silence, which the file holds plenty of: what is looked
        // for is the clip from its first sound to its last.
        const auto first = std::find_if(made.begin(), made.end(), [](auto b) { return b != 0; });
        const auto last = std::find_if(made.rbegin(), made.rend(), [](auto b) { return b != 0; });
        ASSERT_LT(first, last.base()) << stage::soundName(clip);
        const std::vector<std::uint8_t> sound(first, last.base());
        EXPECT_NE(std::search(heard.begin(), heard.end(), sound.begin(), sound.end()), heard.end())
            << stage::soundName(clip) << " did not reach the device whole";
    }
}

// While nothing sounds the output rests (in the browser its page's audio is suspended); the
// first clip after a long silence must wake it and be heard whole, not lost with the rest.
TEST_F(AudioOutput, AClipAfterALongSilenceIsHeardWhole) {
    const std::string file = std::string(PARTNERS_TEST_OUTPUT) + "/audio_silence_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    const stage::sdl::DeviceSpec device{48000, AUDIO_S16SYS, 2};
    const std::vector<std::uint8_t> made = stage::sdl::makeClip(SoundId::smallWin, device);
    {
        Audio audio(false);
        audio.open();
        for (int waited = 0; !audio.ready() && !audio.silent() && waited < 5000; waited += 10) {
            SDL_Delay(10);
        }
        ASSERT_TRUE(audio.ready()) << audio.failure();
        // Far past the quarter of a second after which the output rests.
        const std::uintmax_t silence = 48000 * 4 * 2;
        for (int waited = 0; sizeOf(file) < silence && waited < 10000; waited += 5) {
            SDL_Delay(5);
        }
        ASSERT_GE(sizeOf(file), silence);
        EXPECT_EQ(audio.clipsHeard(), 0);
        audio.play(SoundId::smallWin, 1);
        const std::uintmax_t until = sizeOf(file) + made.size() + 64 * 1024;
        for (int waited = 0; sizeOf(file) < until && waited < 10000; waited += 5) {
            SDL_Delay(5);
        }
        EXPECT_EQ(audio.clipsHeard(), 1);
    }
    const std::vector<std::uint8_t> heard = readAll(file);
    const auto first = std::find_if(made.begin(), made.end(), [](auto b) { return b != 0; });
    const auto last = std::find_if(made.rbegin(), made.rend(), [](auto b) { return b != 0; });
    const std::vector<std::uint8_t> sound(first, last.base());
    EXPECT_NE(std::search(heard.begin(), heard.end(), sound.begin(), sound.end()), heard.end());
}

TEST_F(AudioOutput, PausedItDropsNewClips) {
    const std::string file = std::string(PARTNERS_TEST_OUTPUT) + "/audio_paused_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        Audio audio(false);
        audio.open();
        for (int waited = 0; !audio.ready() && !audio.silent() && waited < 5000; waited += 10) {
            SDL_Delay(10);
        }
        ASSERT_TRUE(audio.ready()) << audio.failure();
        audio.pause(true);
        audio.play(SoundId::win, 1);
        audio.pause(false);
        SDL_Delay(200);
    }
    const std::vector<std::uint8_t> heard = readAll(file);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 0), static_cast<long>(heard.size()));
}

}  // namespace
