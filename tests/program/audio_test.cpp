#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>

#include "stage/sdl/audio.h"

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

// SDL's disk driver writes what it would have played to a file: the clips must get there,
// made on their thread, converted and mixed.
TEST_F(AudioOutput, AClipPlayedReachesTheDevice) {
    const std::string file = std::string(PARTNERS_TEST_OUTPUT) + "/audio_test.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        Audio audio(false);
        audio.open();
        for (int waited = 0; !audio.ready() && !audio.silent() && waited < 5000; waited += 10) {
            SDL_Delay(10);
        }
        ASSERT_TRUE(audio.ready()) << audio.failure();
        audio.play(SoundId::win, 1);
        SDL_Delay(400);
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    int heard = 0;
    for (const char b : bytes) {
        heard += b != 0 ? 1 : 0;
    }
    EXPECT_GT(heard, static_cast<int>(bytes.size() / 20)) << "of " << bytes.size() << " bytes";
}

}  // namespace
