/*
 * Synthesizes the game's sounds in memory and measures the samples, so no audio device or recorded
 * reference is needed. Length, peak level and sign-change rate stand in for what a listener would
 * notice: how long a clip lasts, how loud it is and how high it sounds. The tests compare these
 * figures with fixed limits, between clips, between the start and end of one clip, and between
 * sample rates. They share only constants and pure helper functions, so they can run in any order.
 */
#include "stage/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using stage::SoundId;
using Pcm = std::vector<std::int16_t>;

constexpr int kRates[] = {44100, 48000};
constexpr double kFullScale = 32767.0;

double seconds(const Pcm& pcm, int rate) {
    return static_cast<double>(pcm.size()) / rate;
}

// Peak level relative to full scale: 0 dB at 32767, about -6 dB at half of that. A clip of nothing
// but zeros gives minus infinity and so fails a lower limit.
double peakDb(const Pcm& pcm) {
    int peak = 0;
    for (const std::int16_t s : pcm) {
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return 20.0 * std::log10(peak / kFullScale);
}

// Sign changes per second, ignoring exact zeros: a rough pitch that needs no Fourier transform.
double crossingRate(std::span<const std::int16_t> pcm, int rate) {
    int crossings = 0;
    int last = 0;
    for (const std::int16_t s : pcm) {
        if (s != 0) {
            const int sign = s > 0 ? 1 : -1;
            // The first nonzero sample has no predecessor and counts nothing. Samples 5, 0, -3,
            // -2, 4 give two crossings. A steady pure tone crosses twice a cycle, so 440 Hz reads
            // as about 880.
            crossings += last != 0 && sign != last;
            last = sign;
        }
    }
    return crossings * static_cast<double>(rate) / static_cast<double>(pcm.size());
}

double crossingRate(const Pcm& pcm, int rate) {
    // The explicit span selects the overload above; passing the vector itself would call this
    // function again without end.
    return crossingRate(std::span<const std::int16_t>(pcm), rate);
}

std::string label(SoundId clip, int rate) {
    return std::string(stage::soundName(clip)) + " at " + std::to_string(rate) + " Hz";
}

struct Length {
    SoundId clip;
    double minSeconds;
    double maxSeconds;
};

// A tap or a blip must be over before the next card lands; a phrase must not outlast the pause
// after a hand.
constexpr Length kLengths[] = {
    {SoundId::table, 0.04, 0.09}, {SoundId::error, 0.15, 0.3},    {SoundId::suitSel, 0.2, 0.6},
    {SoundId::win, 0.6, 1.2},     {SoundId::lose, 0.6, 1.2},      {SoundId::smallWin, 0.2, 0.6},
    {SoundId::turnSnd, 0.3, 1.0}, {SoundId::youPick, 0.03, 0.15}, {SoundId::othersPick, 0.03, 0.15},
    {SoundId::openSnd, 0.3, 1.0}, {SoundId::draw, 0.6, 1.2},
};

TEST(SoundSynth, EveryClipIsAudibleHasHeadroomStartsAndEndsSilentAndFitsItsMoment) {
    // A sound added without a row in the table fails here instead of going unmeasured.
    ASSERT_EQ(std::size(kLengths), stage::kAllSounds.size());
    constexpr int kEdge = 3;                      // samples at each end
    constexpr double kQuiet = 0.01 * kFullScale;  // a step this small into silence does not click
    for (const int rate : kRates) {
        for (const Length& c : kLengths) {
            SCOPED_TRACE(label(c.clip, rate));
            const Pcm pcm = stage::synthesize(c.clip, rate);
            // Stops the test before the edge loop could index outside a clip that is too short.
            ASSERT_GT(pcm.size(), 2u * kEdge);
            EXPECT_GE(seconds(pcm, rate), c.minSeconds);
            EXPECT_LE(seconds(pcm, rate), c.maxSeconds);
            // Loud enough over the table's bustle, with room for two clips at once.
            EXPECT_GT(peakDb(pcm), -12.0);
            EXPECT_LT(peakDb(pcm), -4.5);
            for (int i = 0; i < kEdge; ++i) {
                EXPECT_LT(std::abs(pcm[i]), kQuiet) << "sample " << i;
                EXPECT_LT(std::abs(pcm[pcm.size() - 1 - i]), kQuiet) << "sample -" << i + 1;
            }
        }
    }
}

TEST(SoundSynth, NoTwoClipsShareBothLengthAndPitch) {
    constexpr int kRate = 44100;
    constexpr double kApart = 1.2;  // a fifth longer or higher is plain to the ear
    // Larger over smaller, so the order of the pair does not matter: 0.5 s against 0.7 s gives 1.4
    // either way.
    const auto ratio = [](double a, double b) { return std::max(a, b) / std::min(a, b); };
    for (std::size_t i = 0; i < stage::kAllSounds.size(); ++i) {
        const Pcm a = stage::synthesize(stage::kAllSounds[i], kRate);
        for (std::size_t j = i + 1; j < stage::kAllSounds.size(); ++j) {
            const Pcm b = stage::synthesize(stage::kAllSounds[j], kRate);
            EXPECT_TRUE(ratio(seconds(a, kRate), seconds(b, kRate)) > kApart ||
                        ratio(crossingRate(a, kRate), crossingRate(b, kRate)) > kApart)
                << stage::soundName(stage::kAllSounds[i]) << " and "
                << stage::soundName(stage::kAllSounds[j]) << " would be mistaken for each other";
        }
    }
}

TEST(SoundSynth, GoodNewsRisesAndBadNewsFalls) {
    struct Direction {
        SoundId clip;
        bool rises;
    };
    constexpr Direction kDirections[] = {
        {SoundId::win, true},   {SoundId::smallWin, true},    {SoundId::youPick, true},
        {SoundId::lose, false}, {SoundId::othersPick, false},
    };
    constexpr int kRate = 48000;
    for (const Direction& d : kDirections) {
        SCOPED_TRACE(label(d.clip, kRate));
        const Pcm pcm = stage::synthesize(d.clip, kRate);
        const std::span<const std::int16_t> all(pcm);
        // The middle third is left out, so the comparison is between the opening and closing
        // pitch. A start of 600 crossings a second must end above 660 to count as rising.
        const std::size_t third = pcm.size() / 3;
        const double start = crossingRate(all.first(third), kRate);
        const double end = crossingRate(all.last(third), kRate);
        if (d.rises) {
            EXPECT_GT(end, start * 1.1);
        } else {
            EXPECT_LT(end, start / 1.1);
        }
    }
}

TEST(SoundSynth, TheSameClipComesOutAlikeAndTheRateChangesOnlyTheSampleCount) {
    for (const SoundId clip : stage::kAllSounds) {
        SCOPED_TRACE(stage::soundName(clip));
        const Pcm at44 = stage::synthesize(clip, 44100);
        EXPECT_EQ(at44, stage::synthesize(clip, 44100));
        const Pcm at48 = stage::synthesize(clip, 48000);
        // Lengths in seconds may differ slightly, because a clip holds a whole number of samples;
        // a millisecond is about 44 of them at 44100 Hz.
        EXPECT_NEAR(seconds(at48, 48000), seconds(at44, 44100), 0.001);
        // Noise has no pitch to keep: each rate draws a different run of it.
        if (clip != SoundId::table) {
            EXPECT_NEAR(crossingRate(at48, 48000) / crossingRate(at44, 44100), 1.0, 0.03);
        }
    }
    EXPECT_THROW(stage::synthesize(SoundId::table, 0), std::invalid_argument);
}

}  // namespace
