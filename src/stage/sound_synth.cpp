#include "stage/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>

namespace stage {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this the tap's papery band and the chime's overtones would not fit under the Nyquist
// frequency, and the clips would lose what tells them apart.
constexpr int kLowestRate = 8000;

// One overtone of a note: its pitch as a multiple of the note's, its loudness, and the time
// constant in seconds of its exponential fade. Upper overtones fading first is what makes a
// struck sound ring rather than drone.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

// A free bar's modes are not whole multiples of its pitch; that is what makes it a chime.
constexpr Partial kChime[] = {{1.0, 1.0, 0.22}, {2.76, 0.3, 0.08}, {5.40, 0.1, 0.04}};
constexpr Partial kSoftBell[] = {{1.0, 1.0, 0.35}, {2.0, 0.18, 0.16}, {3.01, 0.06, 0.08}};
constexpr Partial kMallet[] = {{1.0, 1.0, 0.3}, {2.0, 0.25, 0.15}, {3.0, 0.1, 0.08}};
constexpr Partial kMellow[] = {{1.0, 1.0, 0.4}, {2.0, 0.12, 0.2}};
constexpr Partial kBrass[] = {{1.0, 1.0, 0.45},  {2.0, 0.55, 0.35}, {3.0, 0.4, 0.25},
                              {4.0, 0.25, 0.18}, {5.0, 0.15, 0.12}, {6.0, 0.08, 0.09}};
constexpr Partial kBlip[] = {{1.0, 1.0, 0.06}, {2.0, 0.12, 0.03}};
// Odd harmonics like a square wave's, but falling off faster, so the buzz hums instead of rasps.
constexpr Partial kBuzz[] = {
    {1.0, 1.0, 1.0}, {3.0, 0.19, 1.0}, {5.0, 0.09, 1.0}, {7.0, 0.054, 1.0}, {9.0, 0.037, 1.0}};
constexpr Partial kThump[] = {{1.0, 1.0, 0.012}};

struct Note {
    double start;   // seconds into the clip
    double length;  // seconds, release included
    double hz;
    double gain;
    std::span<const Partial> partials;
    double attack;       // fade-in in seconds; an instant start clicks
    double release;      // fade-out in seconds before the end, which would click as well
    double glide = 1.0;  // the pitch at the note's end as a multiple of its pitch at the start
};

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Rises from 0 at t = 0 to 1 at t = span along a raised cosine, whose smooth ends do not click.
double fade(double t, double span) {
    if (t >= span) {
        return 1.0;
    }
    const double s = std::sin(0.5 * std::numbers::pi * t / span);
    return s * s;
}

std::size_t samplesIn(double seconds, int rate) {
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

void growTo(std::vector<double>& mix, std::size_t size) {
    if (mix.size() < size) {
        mix.resize(size, 0.0);
    }
}

void addNote(std::vector<double>& mix, int rate, const Note& n) {
    const std::size_t first = samplesIn(n.start, rate);
    const std::size_t count = samplesIn(n.length, rate);
    growTo(mix, first + count);
    // Overtones at or past the Nyquist frequency would fold back as tones out of tune.
    const double limit = 0.45 * rate / (n.hz * std::max(1.0, n.glide));
    double cycles = 0.0;  // phase of the fundamental; the overtones follow it through the glide
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double shape = fade(t, n.attack) * fade(n.length - t, n.release);
        double sample = 0.0;
        for (const Partial& p : n.partials) {
            if (p.ratio < limit) {
                sample += p.gain * std::exp(-t / p.decay) * std::sin(kTwoPi * p.ratio * cycles);
            }
        }
        mix[first + i] += n.gain * shape * sample;
        cycles += n.hz * std::pow(n.glide, t / n.length) / rate;
    }
}

// A two-pole band-pass, the audio cookbook's with unity gain at the centre.
class BandPass {
  public:
    BandPass(double centreHz, double q, int rate) {
        const double w0 = kTwoPi * centreHz / rate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w0) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A card meeting the cloth: white noise narrowed to a papery band, dying within a few
// milliseconds. Two filters in a row cut the hiss above the band, which would otherwise sound
// like a spark. The generator is local and seeded so the tap is the same on every run.
void addTap(std::vector<double>& mix, int rate) {
    constexpr double kLength = 0.06;
    const std::size_t count = samplesIn(kLength, rate);
    growTo(mix, count);
    BandPass first(2500.0, 0.9, rate);
    BandPass second(2500.0, 0.9, rate);
    std::uint32_t noise = 0x9E3779B9u;
    for (std::size_t i = 0; i < count; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double y = second(first(noise / 2147483648.0 - 1.0));
        const double t = static_cast<double>(i) / rate;
        mix[i] += fade(t, 0.0015) * std::exp(-t / 0.009) * fade(kLength - t, 0.01) * y;
    }
}

void compose(SoundId clip, int rate, std::vector<double>& mix) {
    const auto play = [&](const Note& n) { addNote(mix, rate, n); };
    switch (clip) {
        case SoundId::table:
            addTap(mix, rate);
            play({0.0, 0.06, 150.0, 0.5, kThump, 0.002, 0.01});
            return;
        case SoundId::error:
            play({0.0, 0.2, 110.0, 1.0, kBuzz, 0.012, 0.05});
            return;
        case SoundId::suitSel:
            play({0.0, 0.3, midiHz(88), 1.0, kChime, 0.002, 0.08});
            play({0.06, 0.3, midiHz(95), 0.6, kChime, 0.002, 0.08});
            return;
        case SoundId::win: {
            // Up the major triad to the octave, the top note left to ring.
            constexpr int kSteps[] = {72, 76, 79};
            for (int i = 0; i < 3; ++i) {
                play({0.12 * i, 0.4, midiHz(kSteps[i]), 0.8, kMallet, 0.004, 0.1});
            }
            play({0.36, 0.44, midiHz(84), 1.0, kMallet, 0.004, 0.2});
            return;
        }
        case SoundId::lose: {
            // Down the minor triad, the last note sagging a little flat.
            constexpr int kSteps[] = {67, 63};
            for (int i = 0; i < 2; ++i) {
                play({0.18 * i, 0.42, midiHz(kSteps[i]), 0.9, kMellow, 0.008, 0.12});
            }
            play({0.36, 0.52, midiHz(60), 1.0, kMellow, 0.008, 0.25, 0.97});
            return;
        }
        case SoundId::smallWin:
            play({0.0, 0.2, midiHz(76), 0.8, kMallet, 0.004, 0.06});
            play({0.1, 0.26, midiHz(81), 1.0, kMallet, 0.004, 0.12});
            return;
        case SoundId::turnSnd:
            play({0.0, 0.6, midiHz(76), 1.0, kSoftBell, 0.006, 0.2});
            return;
        case SoundId::youPick:
            play({0.0, 0.07, midiHz(84), 1.0, kBlip, 0.003, 0.025, 1.25});
            return;
        case SoundId::othersPick:
            play({0.0, 0.08, midiHz(76), 1.0, kBlip, 0.003, 0.03, 0.8});
            return;
        case SoundId::draw: {
            // Neither up nor down: the same note twice, the second held, between the win's
            // climb and the loss's fall.
            play({0.0, 0.3, midiHz(69), 0.8, kMellow, 0.008, 0.1});
            play({0.2, 0.5, midiHz(69), 1.0, kMallet, 0.004, 0.22});
            return;
        }
        case SoundId::openSnd: {
            // The major chord with its octave, strummed so fast it lands as one.
            constexpr int kChord[] = {72, 76, 79, 84};
            constexpr double kGain[] = {1.0, 0.8, 0.8, 0.7};
            for (int i = 0; i < 4; ++i) {
                play({0.008 * i, 0.5, midiHz(kChord[i]), kGain[i], kBrass, 0.004, 0.15});
            }
            return;
        }
    }
}

// The buzz carries far more energy than its peak suggests, so it is set lower than the rest.
double peakLevel(SoundId clip) {
    const double dB = clip == SoundId::error ? -9.0 : -6.0;
    return std::pow(10.0, dB / 20.0);
}

}  // namespace

std::vector<std::int16_t> synthesize(SoundId clip, int sampleRate) {
    if (sampleRate < kLowestRate) {
        throw std::invalid_argument("sound synthesis needs at least 8000 samples a second, not " +
                                    std::to_string(sampleRate));
    }
    std::vector<double> mix;
    compose(clip, sampleRate, mix);
    double peak = 0.0;
    for (const double s : mix) {
        peak = std::max(peak, std::abs(s));
    }
    const double scale = peakLevel(clip) * 32767.0 / peak;
    std::vector<std::int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(),
                   [scale](double s) { return static_cast<std::int16_t>(std::lround(s * scale)); });
    return pcm;
}

}  // namespace stage
