#include <chrono>
#include <future>

#include "stage/sdl/clip_maker.h"

namespace stage::sdl {

namespace {

// makeClip touches nothing but its own buffers, so it is safe on a thread of its own; SDL keeps
// each thread's last error apart.
class ThreadClipMaker : public ClipMaker {
  public:
    explicit ThreadClipMaker(DeviceSpec device)
        : making_(std::async(std::launch::async, [device] {
              ClipSamples samples;
              for (const SoundId clip : kAllSounds) {
                  samples[static_cast<std::size_t>(clip)] = makeClip(clip, device);
              }
              return samples;
          })) {}

    std::optional<ClipSamples> poll() override {
        if (!making_.valid() ||
            making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return std::nullopt;
        }
        return making_.get();
    }

  private:
    // A future from std::async waits for its thread as it goes, should the clips still be in
    // the making when the audio closes.
    std::future<ClipSamples> making_;
};

}  // namespace

std::unique_ptr<ClipMaker> startMakingClips(DeviceSpec device) {
    return std::make_unique<ThreadClipMaker>(device);
}

}  // namespace stage::sdl
