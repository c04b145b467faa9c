#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace stage {

// The 32-bit Mersenne twister of the C++ standard: the numbers of std::mt19937 from the same
// seed. The standard library keeps its 624 words in 64-bit integers on this platform, which the
// compiler cannot renew four at a time; here they are 32-bit words renewed in plain loops. The
// game's stream renews them every 624 draws, a few times a game.
class Twister {
  public:
    explicit Twister(std::uint32_t seed) {
        words_[0] = seed;
        for (std::uint32_t i = 1; i < kWords; ++i) {
            words_[i] = 1812433253U * (words_[i - 1] ^ (words_[i - 1] >> 30U)) + i;
        }
    }

    std::uint32_t operator()() {
        if (next_ == kWords) {
            renew();
        }
        std::uint32_t y = words_[next_++];
        y ^= y >> 11U;
        y ^= (y << 7U) & 0x9d2c5680U;
        y ^= (y << 15U) & 0xefc60000U;
        y ^= y >> 18U;
        return y;
    }

    // Passes over `count` numbers, as if they had been drawn.
    void discard(std::uint64_t count) {
        while (count > 0) {
            if (next_ == kWords) {
                renew();
            }
            const std::uint64_t step = std::min<std::uint64_t>(count, kWords - next_);
            next_ += static_cast<std::uint32_t>(step);
            count -= step;
        }
    }

  private:
    static constexpr std::uint32_t kWords = 624;
    static constexpr std::uint32_t kShift = 397;

    static std::uint32_t twist(std::uint32_t word, std::uint32_t after, std::uint32_t far) {
        const std::uint32_t y = (word & 0x80000000U) | (after & 0x7fffffffU);
        return far ^ (y >> 1U) ^ ((y & 1U) != 0 ? 0x9908b0dfU : 0U);
    }
    void renew() {
        // Through a plain pointer, so that a build without optimisation (the sanitizers')
        // passes over a long stream at a tolerable speed too.
        std::uint32_t* w = words_.data();
        std::uint32_t i = 0;
        for (; i < kWords - kShift; ++i) {
            w[i] = twist(w[i], w[i + 1], w[i + kShift]);
        }
        for (; i < kWords - 1; ++i) {
            w[i] = twist(w[i], w[i + 1], w[i + kShift - kWords]);
        }
        w[kWords - 1] = twist(w[kWords - 1], w[0], w[kShift - 1]);
        next_ = 0;
    }

    std::array<std::uint32_t, kWords> words_{};
    std::uint32_t next_ = kWords;  // the word the next number tempers; kWords: renew first
};

}  // namespace stage
