/*
 * Keeps the tree of screen objects and carries it through each frame. beginFrame starts the
 * scheduler's frame and delivers the queued input, then finishUpdate resumes due work, moves
 * animations on and removes expired objects; inFrame_ is set between the two. With journaled_ set,
 * delivered input, frame times and random draws made outside a frame go into journal_, and
 * deliverRecorded takes beginFrame's place to repeat a recorded frame. objects_ owns the objects,
 * while children_, tags_, animated_ and expiries_ merely refer to them, so an object must leave
 * through destroy.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stage {

Stage::Stage(Platform& platform, RandomStreams& random, const Resources& resources, int width,
             int height)
    : platform_(platform),
      random_(random),
      resources_(resources),
      width_(width),
      height_(height),
      scheduler_(std::make_unique<Scheduler>()) {
    auto root = std::make_unique<StageObject>(ObjectKind::Empty, "");
    root->size = {static_cast<float>(width), static_cast<float>(height)};
    root_ = root.get();
    objects_.push_back(std::move(root));
}

Stage::~Stage() {
    scheduler_.reset();
}

// A duplicate tag throws before the object is linked anywhere, so the stage stays as it was. A
// null parent means the root. raiseToTop may change order_ later, but serial_ stays, and queued
// presses and the journal rely on it.
StageObject& Stage::create(ObjectKind kind, std::string tag, StageObject* parent) {
    auto object = std::make_unique<StageObject>(kind, std::move(tag));
    StageObject* raw = object.get();
    // Keyed by the object's own tag, which lives as long as the entry (unlink erases it).
    if (!raw->tag().empty() && !tags_.insert(raw->tag(), *raw)) {
        throw std::logic_error("two stage objects tagged '" + raw->tag() + "'");
    }
    raw->parent_ = parent != nullptr ? parent : root_;
    raw->parent_->children_.push_back(raw);
    raw->order_ = ++nextOrder_;
    raw->serial_ = ++nextSerial_;
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    return *raw;
}

StageObject& Stage::find(std::string_view tag) const {
    StageObject* object = tags_.find(tag);
    if (object == nullptr) {
        throw std::logic_error("no stage object tagged '" + std::string(tag) + "'");
    }
    return *object;
}

bool Stage::has(std::string_view tag) const {
    return tags_.find(tag) != nullptr;
}

// Children go first, each clearing its own entries. Only destroy takes an object out of its
// parent's children_; doing it here would change the list this loop is walking.
void Stage::unlink(StageObject& object) {
    for (StageObject* child : object.children_) {
        child->parent_ = nullptr;
        unlink(*child);
    }
    if (!object.tag().empty()) {
        tags_.erase(object.tag());
    }
    std::erase_if(expiries_, [&](const Expiry& e) { return e.object == &object; });
    std::erase(animated_, &object);
    // The last object takes the freed slot, so that no other object moves.
    const std::size_t slot = object.slot_;
    // The slot is read only after the children are gone, since their removal may have moved this
    // object. With five objects and slot 2 freed, the object in slot 4 moves to slot 2 and takes
    // that number.
    const std::unique_ptr<StageObject> gone = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
}

void Stage::destroy(StageObject& object) {
    if (&object == root_) {
        throw std::logic_error("the screen's root cannot be destroyed");
    }
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
    }
    unlink(object);
}

void Stage::destroyAfter(StageObject& object, double seconds) {
    expiries_.push_back({&object, now() + seconds});
}

void Stage::animate(StageObject& object, Animator animator) {
    object.animator = std::move(animator);
    // A second entry would add each frame's time to the same animator twice.
    if (std::find(animated_.begin(), animated_.end(), &object) == animated_.end()) {
        animated_.push_back(&object);
    }
}

void Stage::raiseToTop(StageObject& object) {
    // Only the sort key changes. children_ keeps its order of creation, so the first child, which
    // setScrollPosition moves as the content, stays first.
    object.order_ = ++nextOrder_;
}

std::vector<const StageObject*> Stage::childrenInDrawOrder(const StageObject& object) const {
    std::vector<const StageObject*> sorted(object.children_.begin(), object.children_.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const StageObject* a, const StageObject* b) { return a->order_ < b->order_; });
    return sorted;
}

StageObject& Stage::instantiate(const Template& t, StageObject& parent) {
    return t(*this, parent);
}

void Stage::queueTap(Vec2 point) {
    pendingTaps_.push_back(point);
}

void Stage::queueScroll(Vec2 point, float dy) {
    pendingScrolls_.push_back({point, dy});
}

// Position 1 puts the content at its lowest and 0 raises it by the full hidden height. With a view
// 200 high and content of 500, hidden is 300, and the first child's y runs from 100 at position 1
// to 400 at 0. Without children only the position is stored.
void Stage::setScrollPosition(StageObject& view, float position) {
    view.scrollPosition = std::clamp(position, 0.0f, 1.0f);
    if (view.children_.empty()) {
        return;
    }
    const float hidden = std::max(0.0f, view.contentHeight - view.size.y);
    view.children_.front()->local_ = {0, view.size.y / 2 + (1 - view.scrollPosition) * hidden};
}

namespace {
bool contains(const StageObject& o, Vec2 point) {
    const Vec2 c = o.position();
    return std::abs(point.x - c.x) <= o.size.x / 2 && std::abs(point.y - c.y) <= o.size.y / 2;
}

// Buttons, panels and scroll views stop a tap even without a handler, so that it does not reach
// what lies beneath; runTap then drops it.
bool takesTaps(const StageObject& o) {
    return static_cast<bool>(o.onTap) || o.blocksTaps || o.kind() == ObjectKind::Button ||
           o.kind() == ObjectKind::Panel || o.kind() == ObjectKind::ScrollView;
}
}  // namespace

// Searches depth first from the topmost child down and tries the object itself last. An inactive
// object hides its whole subtree, but outside scroll views a child is found even beyond its
// parent's edges.
StageObject* Stage::hitTestIn(const StageObject& object, Vec2 point) const {
    if (!object.active) {
        return nullptr;
    }
    // What a scrolling view has scrolled out of sight is not there to be tapped.
    if (object.kind() == ObjectKind::ScrollView && !contains(object, point)) {
        return nullptr;
    }
    const auto children = childrenInDrawOrder(object);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (StageObject* hit = hitTestIn(**it, point)) {
            return hit;
        }
    }
    if (&object != root_ && takesTaps(object) && contains(object, point)) {
        return const_cast<StageObject*>(&object);
    }
    return nullptr;
}

bool Stage::back() {
    if (!has("backBtn")) {
        return false;
    }
    // Pressed even where a panel lies over it (the advertisement): the key means the screen's
    // back control, wherever a finger could reach it.
    const StageObject& control = find("backBtn");
    if (!control.activeInTree() || !control.interactable || !control.onTap) {
        return false;
    }
    // Queued by serial rather than by pointer, as the object may be destroyed before delivery;
    // bySerial then finds nothing. True means queued, not handled.
    pendingPresses_.push_back(control.serial_);
    return true;
}

bool Stage::choose(std::string_view tag) {
    if (!has(tag)) {
        return false;
    }
    const StageObject& chosen = find(tag);
    if (!chosen.activeInTree() || !chosen.interactable || !chosen.onTap) {
        return false;
    }
    pendingChoices_.push_back(chosen.serial_);
    return true;
}

StageObject* Stage::hitTest(Vec2 point) const {
    return hitTestIn(*root_, point);
}

void Stage::beginDrawRun(InputJournal::Event::Kind kind, float min, float max) {
    drawsBetweenFrames_.push_back({kind, 0, min, max});
}

int Stage::randomRange(int min, int max) {
    // Draws outside a frame are noted so that deliverRecorded can repeat them before the frame
    // they precede. The bounds travel as floats, which hold whole numbers exactly up to
    // 16,777,216.
    if (!inFrame_ && journaled_) {
        noteDrawBetweenFrames(InputJournal::Event::Kind::DrawInt, static_cast<float>(min),
                              static_cast<float>(max));
    }
    return random_.game.range(min, max);
}

float Stage::cosmeticRange(float min, float max) {
    if (!inFrame_ && journaled_) {
        noteDrawBetweenFrames(InputJournal::Event::Kind::DrawFloat, min, max);
    }
    return random_.cosmetic.range(min, max);
}

void Stage::deliverTaps() {
    if (!tapsPending() && drawsBetweenFrames_.empty()) {
        // Most frames: nothing reached the stage.
        if (journaled_) {
            journal_.addFrames(false, scheduler_->frameTime(), 1);
        }
        return;
    }
    // Each queue is emptied before its handlers run. What a handler adds to a queue already taken
    // waits for the next frame; a later queue still gets it in this one.
    std::vector<InputJournal::Event> delivered = std::exchange(drawsBetweenFrames_, {});
    for (const Scroll& scroll : std::exchange(pendingScrolls_, {})) {
        for (StageObject* o = hitTest(scroll.point); o != nullptr; o = o->parent_) {
            if (o->kind() == ObjectKind::ScrollView) {
                const float hidden = o->contentHeight - o->size.y;
                if (hidden > 0) {
                    // With 300 hidden, a dy of 30 lowers the position by 0.1. The journal gets the
                    // clamped result rather than the step, so a replay just sets it.
                    setScrollPosition(*o, o->scrollPosition - scroll.dy / hidden);
                    delivered.push_back(
                        {InputJournal::Event::Kind::Scroll, o->serial_, o->scrollPosition, 0});
                }
                break;
            }
        }
    }
    const auto taps = std::exchange(pendingTaps_, {});
    for (Vec2 point : taps) {
        if (StageObject* hit = hitTest(point)) {
            runTap(*hit, delivered);
        }
    }
    for (std::uint64_t serial : std::exchange(pendingPresses_, {})) {
        if (StageObject* pressed = bySerial(serial)) {
            runTap(*pressed, delivered);
        }
    }
    for (std::uint64_t serial : std::exchange(pendingChoices_, {})) {
        if (StageObject* chosen = bySerial(serial)) {
            runChoice(*chosen, delivered);
        }
    }
    for (Key key : std::exchange(pendingKeys_, {})) {
        runKey(key, delivered);
    }
    if (journaled_) {
        journal_.add(false, scheduler_->frameTime(), 1, std::move(delivered));
    }
}

void Stage::runTap(StageObject& hit, std::vector<InputJournal::Event>& delivered) {
    if (!hit.onTap || (hit.kind() == ObjectKind::Button && !hit.interactable)) {
        return;
    }
    delivered.push_back({InputJournal::Event::Kind::Tap, hit.serial_, 0, 0});
    if (onKey) {
        auto hideHighlight = onKey;
        hideHighlight(Key::Pointer);
    }
    // A copy: the handler may destroy the object that carries it.
    auto action = hit.onTap;
    action();
}

void Stage::runChoice(StageObject& chosen, std::vector<InputJournal::Event>& delivered) {
    if (!chosen.onTap || !chosen.interactable) {
        return;
    }
    delivered.push_back({InputJournal::Event::Kind::Choice, chosen.serial_, 0, 0});
    if (onKey) {
        auto hideHighlight = onKey;
        hideHighlight(Key::Pointer);
    }
    // onChoose gets the first say, and its true ends the matter; otherwise the choice acts as a
    // tap. chosen is used again after onKey and after onChoose returns false, so both must leave
    // it alive.
    if (onChoose) {
        auto answer = onChoose;
        if (answer(chosen)) {
            return;
        }
    }
    auto action = chosen.onTap;
    action();
}

void Stage::runKey(Key key, std::vector<InputJournal::Event>& delivered) {
    if (!onKey) {
        return;
    }
    delivered.push_back({InputJournal::Event::Kind::Key, 0, static_cast<float>(key), 0});
    auto handler = onKey;
    handler(key);
}

// Serials only rise and are not reused, so one kept from a destroyed object matches nothing, where
// a slot number could meet another object.
StageObject* Stage::bySerial(std::uint64_t serial) const {
    for (const auto& object : objects_) {
        if (object->serial_ == serial) {
            return object.get();
        }
    }
    return nullptr;
}

void Stage::deliverRecorded(float dt, const std::vector<InputJournal::Event>& events) {
    using Kind = InputJournal::Event::Kind;
    // The draws came between the frames, before this one began.
    for (const InputJournal::Event& e : events) {
        for (std::uint32_t k = 0; k < e.count; ++k) {
            if (e.kind == Kind::DrawInt) {
                randomRange(static_cast<int>(e.a), static_cast<int>(e.b));
            } else if (e.kind == Kind::DrawFloat) {
                cosmeticRange(e.a, e.b);
            }
        }
    }
    scheduler_->beginFrame(dt);
    inFrame_ = true;
    // With journaling on, the draws repeated above were noted afresh, because inFrame_ was still
    // false; they open this frame's own record, ahead of its input.
    std::vector<InputJournal::Event> delivered = std::exchange(drawsBetweenFrames_, {});
    for (const InputJournal::Event& e : events) {
        if (e.kind == Kind::Key) {
            runKey(static_cast<Key>(static_cast<int>(e.a)), delivered);
            continue;
        }
        StageObject* o = e.kind == Kind::Tap || e.kind == Kind::Scroll || e.kind == Kind::Choice
                             ? bySerial(e.serial)
                             : nullptr;
        if (o == nullptr) {
            continue;
        }
        if (e.kind == Kind::Scroll) {
            setScrollPosition(*o, e.a);
            delivered.push_back(e);
        } else if (e.kind == Kind::Choice) {
            runChoice(*o, delivered);
        } else {
            runTap(*o, delivered);
        }
    }
    journal_.add(false, dt, 1, std::move(delivered));
}

void Stage::beginFrame(float dt) {
    scheduler_->beginFrame(dt);
    inFrame_ = true;
    deliverTaps();
}

void Stage::finishUpdate() {
    scheduler_->resumeDue();
    advanceAnimations(frameTime());
    destroyExpired();
    inFrame_ = false;
}

// Resumes no scheduled work, so the frames passed over must be ones in which none falls due;
// idleFramesAhead asks the scheduler for that number.
void Stage::advanceIdle(int frames, float dt) {
    if (journaled_) {
        journal_.addFrames(true, dt, frames);
    }
    // Only the last of these frames would show, so the clocks add up frame by frame, as the
    // frames would add them, and what follows from them is worked out once.
    scheduler_->moveOn(frames, dt);
    passOverAnimations(frames, dt);
}

void Stage::passOverAnimations(int frames, float dt) {
    for (StageObject* object : animated_) {
        if (object->animator && !object->animator->clips.empty()) {
            // Multiplying dt by the frame count could round differently from the repeated
            // additions in advanceAnimations.
            for (int i = 0; i < frames; ++i) {
                object->animator->time += dt;
            }
        }
    }
    showAnimations();
    destroyExpired();
}

int Stage::idleFramesAhead(float dt) const {
    return scheduler_->framesUntilDue(dt);
}

void Stage::advanceAnimations(float dt) {
    for (StageObject* object : animated_) {
        if (object->animator && !object->animator->clips.empty()) {
            object->animator->time += dt;
        }
    }
    showAnimations();
}

void Stage::showAnimations() {
    for (StageObject* object : animated_) {
        if (!object->animator || object->animator->clips.empty()) {
            continue;
        }
        Animator& a = *object->animator;
        const AnimationClip& clip = a.clips.front();
        // A clip without length is finished at once. Half-way, f is 0.5, eased is 0.75 and the
        // fade has covered 0.25, so a rise of 40 stands at 30 while an alpha going from 1 to 0 is
        // still 0.75.
        const float f = clip.length > 0 ? std::min(a.time / clip.length, 1.0f) : 1.0f;
        // Eases out: quick at first, settling at the top.
        const float eased = 1 - (1 - f) * (1 - f);
        object->animationOffset = {0, clip.rise * eased};
        object->alpha = clip.fadeFrom + (clip.fadeTo - clip.fadeFrom) * f * f;
    }
}

void Stage::destroyExpired() {
    // Most frames nothing is to expire.
    if (expiries_.empty()) {
        return;
    }
    const double t = now();
    // In the order they were asked for; an object goes with its children, and every expiry of
    // an object gone goes with it (unlink), so what is left due is still there.
    while (true) {
        // destroy makes unlink erase from expiries_, which invalidates iterators, so the search
        // starts over each time. The 1e-9 allows for rounding in the times compared.
        const auto due = std::find_if(expiries_.begin(), expiries_.end(),
                                      [&](const Expiry& e) { return t + 1e-9 >= e.at; });
        if (due == expiries_.end()) {
            return;
        }
        destroy(*due->object);
    }
}

// Empty when nothing is to come. A clip still running asks for a wake right now, as it changes
// with each frame; a finished one asks for none.
std::optional<double> Stage::nextWake() const {
    std::optional<double> next = scheduler_->nextWake();
    auto earlier = [&](double at) {
        if (!next || at < *next) {
            next = at;
        }
    };
    for (const Expiry& e : expiries_) {
        earlier(e.at);
    }
    for (const StageObject* object : animated_) {
        if (object->animator && !object->animator->clips.empty() &&
            object->animator->time < object->animator->clips.front().length) {
            earlier(now());
        }
    }
    return next;
}

}  // namespace stage
