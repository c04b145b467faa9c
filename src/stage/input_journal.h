#pragma once

#include <cstdint>
#include <vector>

namespace stage {

// What reached a stage from outside, frame by frame: the frame steps, the taps and scrolls
// they delivered, each named by the object it reached, the keys pressed, and the random numbers
// drawn between frames (by a player in seat 1, say). Replaying it on a stage built again by the
// same design (at another size, say) brings that stage to the same moment, since all else on a
// stage follows from its seed and these. Objects are named by creation number, so a design must
// make the same objects in the same order at every size and in both orientations.
struct InputJournal {
    struct Event {
        enum class Kind : std::uint8_t { Tap, Scroll, DrawInt, DrawFloat, Key, Choice };
        Kind kind;
        std::uint64_t
            serial;  // a tap's, scroll's or choice's object: its creation number on its stage
        float a;     // a scroll's position; a draw's least value; a key's number
        float b;     // a draw's greatest (or, for whole numbers, past-the-end) value
        // A draw: how many of the same range were drawn in a row (a shuffle makes some 90).
        std::uint32_t count = 1;
    };
    struct Step {
        bool idle;   // frames advanced by advanceIdle, else full frames
        float dt;    // the step of each frame
        int repeat;  // frames of this same step in a row (only those without events)
        std::vector<Event> events;
    };
    std::vector<Step> steps;

    // Frames without input in a row merge, so that a long run keeps a short journal.
    void add(bool idle, float dt, int frames, std::vector<Event> events) {
        if (events.empty()) {
            addFrames(idle, dt, frames);
            return;
        }
        steps.push_back({idle, dt, frames, std::move(events)});
    }
    // Frames without input: most frames.
    void addFrames(bool idle, float dt, int frames) {
        if (!steps.empty()) {
            Step& last = steps.back();
            if (last.idle == idle && last.dt == dt && last.events.empty()) {
                last.repeat += frames;
                return;
            }
        }
        steps.push_back({idle, dt, frames, {}});
    }
};

}  // namespace stage
