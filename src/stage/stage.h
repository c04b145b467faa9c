#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/display.h"
#include "stage/input_journal.h"
#include "stage/platform.h"
#include "stage/random.h"
#include "stage/resources.h"
#include "stage/scheduler.h"
#include "stage/stage_object.h"
#include "stage/tag_index.h"

namespace stage {

// The keys a screen answers, for a desktop or a keyboard on a tablet. Pointer is no key: a tap
// or a press of the back control was delivered, which hides a key's highlight.
enum class Key : std::uint8_t { Left, Right, Next, Press, Pointer, Hint };

// One screen's world as the game logic sees it: its objects found by tag, its timed routines,
// taps, and the app's services (sound, log, random numbers, web addresses, screen switching).
// The headless and the SDL back-ends drive the same Stage; only the clock, input and drawing
// differ. Destroying a Stage destroys its routines first, then its objects.
class Stage {
  public:
    Stage(Platform& platform, RandomStreams& random, const Resources& resources, int width,
          int height);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // --- screen ---
    int width() const { return width_; }
    int height() const { return height_; }
    StageObject& root() { return *root_; }
    const StageObject& root() const { return *root_; }
    // Set before the design builds the screen; the design reads it.
    const Display& display() const { return display_; }
    void setDisplay(const Display& display) { display_ = display; }
    // The suit colours the back-end paints the cards and suit signs of this screen in.
    DeckColours deckColours() const { return deckColours_; }
    void setDeckColours(DeckColours colours) { deckColours_ = colours; }

    // --- objects ---
    // A new object, drawn above everything created before it. A non-empty tag must be unique.
    StageObject& create(ObjectKind kind, std::string tag, StageObject* parent = nullptr);
    // The object with this tag; a missing tag is a programming error and throws.
    StageObject& find(std::string_view tag) const;
    bool has(std::string_view tag) const;
    // Removes the object and its children now, or once `seconds` of game time have passed.
    void destroy(StageObject& object);
    void destroyAfter(StageObject& object, double seconds);
    // Gives the object an animation player, which starts playing its first clip now.
    void animate(StageObject& object, Animator animator);
    // Draws the object above its siblings.
    void raiseToTop(StageObject& object);
    std::vector<const StageObject*> childrenInDrawOrder(const StageObject& object) const;
    std::size_t objectCount() const { return objects_.size(); }
    // A copy of a template, attached under `parent` with the template's own local placement.
    StageObject& instantiate(const Template& t, StageObject& parent);
    const Resources& resources() const { return resources_; }

    // --- taps ---
    // Real input and tests both queue taps here; they are delivered at the start of a frame to
    // the topmost active object under the point that takes taps.
    void queueTap(Vec2 point);
    // A drag or a wheel turn over a scrolling view: dy pixels, positive to bring the lower part
    // of the content into view. Delivered with the taps.
    void queueScroll(Vec2 point, float dy);
    // Sets a scrolling view's normalized position, clamped to 0..1, and moves its content.
    void setScrollPosition(StageObject& view, float position);
    // The screen's back control, for Escape, a phone's Back key or a web page's Back gesture:
    // presses the screen's "backBtn" as a tap on it does, when the next frame delivers taps
    // (so that it is journaled and replayed like one). False when the screen has none, as the
    // menu has none: there, going back means quitting the app.
    bool back();
    // A key, delivered with the taps to the screen's onKey, journaled and replayed like them.
    void queueKey(Key key) { pendingKeys_.push_back(key); }
    std::function<void(Key)> onKey;
    // The object of this tag chosen outright, as a screen reader's button chooses it: delivered
    // with the taps to the screen's onChoose, or as a tap on it when that does not take it, and
    // journaled and replayed like a tap. False when no such object takes taps now.
    bool choose(std::string_view tag);
    // A screen's own answer to a choice (a card chosen at once, where a tap would only raise
    // it); true when it took it.
    std::function<bool(StageObject&)> onChoose;
    // The object that a tap at this point reaches, or null when none takes it.
    StageObject* hitTest(Vec2 point) const;

    // --- routines and time ---
    void start(Routine routine) { scheduler_->start(std::move(routine)); }
    // A routine of the screen's play, which stops while play is held (Scheduler::hold).
    void startHoldable(Routine routine) { scheduler_->startHoldable(std::move(routine)); }
    Scheduler& scheduler() { return *scheduler_; }
    float frameTime() const { return scheduler_->frameTime(); }
    double now() const { return scheduler_->now(); }
    // Game time less the time play was held (Scheduler::playTime).
    double playTime() const { return scheduler_->playTime(); }
    // The earliest game time at which anything on the stage changes by itself; nothing when the
    // stage is idle until the next tap.
    std::optional<double> nextWake() const;

    // One frame, except drawing: time moves on, queued taps are delivered, `tick` runs (the
    // screen controller's per-frame call), due routines resume, animations advance and expired
    // objects go. The back-end then draws, and endFrame() runs the end-of-frame routines.
    template <class Tick>
    void update(float dt, Tick&& tick) {
        beginFrame(dt);
        tick();
        finishUpdate();
    }
    void endFrame() { scheduler_->resumeEndOfFrame(); }
    // Frames in which no routine is due and no tap waits: time, animations and expiries move on
    // exactly as if each frame had been run, and nothing else happens.
    void advanceIdle(int frames, float dt);
    // The frames of `dt` that advanceIdle may pass over before a routine is next due: the same
    // sums the frames themselves would make, so the wake-up lands on its own frame.
    int idleFramesAhead(float dt) const;
    // Every frame step and the input it delivered since the stage was made.
    const InputJournal& journal() const { return journal_; }
    // Whether the journal is kept (it is by default). A stage that no window shows (a
    // simulation's) is never laid out again, so it may keep none.
    void setJournaled(bool journaled) { journaled_ = journaled; }
    // One journal step replayed on a stage built again by the same design: its frames run as
    // they ran, its taps and scrolls reach the objects of the same creation numbers.
    template <class Tick>
    void replay(const InputJournal::Step& step, Tick&& tick) {
        for (int i = 0; i < step.repeat; ++i) {
            if (step.idle) {
                advanceIdle(1, step.dt);
                continue;
            }
            deliverRecorded(step.dt, step.events);
            tick();
            finishUpdate();
            endFrame();
        }
    }
    // The screen's design is built (and, for a saved game, brought to its moment): what it
    // drew and the frames it ran belong to the building, which a replay repeats by building
    // again, not to the input between frames.
    void markBuilt() {
        drawsBetweenFrames_.clear();
        journal_ = {};
    }
    bool tapsPending() const {
        return !pendingTaps_.empty() || !pendingScrolls_.empty() || !pendingPresses_.empty() ||
               !pendingKeys_.empty() || !pendingChoices_.empty();
    }

    // --- services ---
    void playSound(SoundId clip, float volume) { platform_.playSound(clip, volume); }
    void vibrate(float seconds) { platform_.vibrate(seconds); }
    bool soundAudible() const { return platform_.soundAudible(); }
    void log(std::string_view line) { platform_.log(line); }
    // Whether log() keeps its line anywhere (Platform::keepsLog).
    bool keepsLog() const { return platform_.keepsLog(); }
    void logError(std::string_view line) { platform_.logError(line); }
    // The game's stream: whatever can change the course of a game.
    int randomRange(int min, int max);
    // How far the game's stream has come (see Random::drawn), and a jump forward along it: for
    // a saved game, which keeps the draws made between frames by their count.
    std::uint64_t gameDrawn() const { return random_.game.drawn(); }
    void skipGameDrawsTo(std::uint64_t drawn) { random_.game.skipTo(drawn); }
    // The cosmetic stream: effects that no rule reads.
    float cosmeticRange(float min, float max);
    bool openUrl(const std::string& address) { return platform_.openUrl(address); }
    // Asks the app to switch to the named screen once the current frame is over.
    void requestScreen(std::string name) { requestedScreen_ = std::move(name); }
    const std::optional<std::string>& requestedScreen() const { return requestedScreen_; }

  private:
    // A draw between frames, which the journal keeps for a replay to draw again: one more of
    // the run of draws of its range, or the first of a new run.
    void noteDrawBetweenFrames(InputJournal::Event::Kind kind, float min, float max) {
        if (!drawsBetweenFrames_.empty()) {
            InputJournal::Event& last = drawsBetweenFrames_.back();
            if (last.kind == kind && last.a == min && last.b == max) {
                ++last.count;
                return;
            }
        }
        beginDrawRun(kind, min, max);
    }
    void beginDrawRun(InputJournal::Event::Kind kind, float min, float max);
    void passOverAnimations(int frames, float dt);
    void beginFrame(float dt);
    void finishUpdate();
    void deliverTaps();
    void deliverRecorded(float dt, const std::vector<InputJournal::Event>& events);
    void runTap(StageObject& hit, std::vector<InputJournal::Event>& delivered);
    void runChoice(StageObject& chosen, std::vector<InputJournal::Event>& delivered);
    StageObject* bySerial(std::uint64_t serial) const;
    void advanceAnimations(float dt);
    // Offsets and fades the animated objects as their clocks now say.
    void showAnimations();
    void destroyExpired();
    void unlink(StageObject& object);
    StageObject* hitTestIn(const StageObject& object, Vec2 point) const;

    Platform& platform_;
    RandomStreams& random_;
    const Resources& resources_;
    int width_;
    int height_;
    Display display_;
    InputJournal journal_;
    bool journaled_ = true;
    DeckColours deckColours_ = DeckColours::Two;
    std::int64_t nextOrder_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::vector<std::unique_ptr<StageObject>> objects_;  // each at its StageObject::slot_
    TagIndex tags_;
    StageObject* root_ = nullptr;
    std::vector<Vec2> pendingTaps_;
    struct Scroll {
        Vec2 point;
        float dy;
    };
    std::vector<Scroll> pendingScrolls_;
    std::vector<std::uint64_t> pendingPresses_;  // serials of the controls pressed by back()
    std::vector<Key> pendingKeys_;
    std::vector<std::uint64_t> pendingChoices_;  // serials of the objects chosen by choose()
    void runKey(Key key, std::vector<InputJournal::Event>& delivered);
    bool inFrame_ = false;  // between beginFrame and the end of finishUpdate
    std::vector<InputJournal::Event> drawsBetweenFrames_;
    struct Expiry {
        StageObject* object;
        double at;
    };
    std::vector<Expiry> expiries_;
    std::vector<StageObject*> animated_;
    std::optional<std::string> requestedScreen_;
    // Last member: destroyed first, so no routine outlives the objects it touches.
    std::unique_ptr<Scheduler> scheduler_;
};

}  // namespace stage
