#include "stage/sdl/clip_maker.h"

namespace stage::sdl {

namespace {

// The browser build has no threads, so the clips are made on the main thread, one a call: each
// is a few milliseconds, which a frame absorbs where all ten at once would be a visible stall.
class SteppedClipMaker : public ClipMaker {
  public:
    explicit SteppedClipMaker(DeviceSpec device) : device_(device) {}

    std::optional<ClipSamples> poll() override {
        if (next_ < kAllSounds.size()) {
            const SoundId clip = kAllSounds[next_];
            samples_[static_cast<std::size_t>(clip)] = makeClip(clip, device_);
            ++next_;
        }
        if (next_ < kAllSounds.size()) {
            return std::nullopt;
        }
        return std::move(samples_);
    }

  private:
    DeviceSpec device_;
    std::size_t next_ = 0;
    ClipSamples samples_;
};

}  // namespace

std::unique_ptr<ClipMaker> startMakingClips(DeviceSpec device) {
    return std::make_unique<SteppedClipMaker>(device);
}

}  // namespace stage::sdl
