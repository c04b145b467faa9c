#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/sprite.h"

namespace stage {

enum class ObjectKind : std::uint8_t {
    Empty,       // a holder: a seat marker, a spot, a controller's anchor
    Picture,     // a sprite tinted by a colour
    Text,        // a text label
    Button,      // a picture with a label that calls an action when tapped
    Panel,       // a picture that holds other objects and stops taps from falling through
    ScrollView,  // a panel whose children scroll vertically
    Card,        // a playing card: a picture the table turns between face and back
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

struct TextStyle {
    float px = 16;  // glyph height in pixels
    Color color{255, 255, 255, 255};
    bool bold = false;
    TextAlign align = TextAlign::Centre;
};

// One clip of an animation player, played on layer 0 from the moment the player exists.
// It moves its object up by `rise` pixels and fades it from `fadeFrom` to `fadeTo`.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    float rise = 0;    // pixels
    float fadeFrom = 1;
    float fadeTo = 1;
};

struct Animator {
    std::vector<AnimationClip> clips;
    float time = 0;  // seconds since the player started
};

// A named object of a screen. Its position is kept relative to its parent, so children move
// with their panel; position() and setPosition() speak screen pixels (origin bottom-left) and
// refer to the centre of the object.
class StageObject {
  public:
    StageObject(ObjectKind kind, std::string tag) : kind_(kind), tag_(std::move(tag)) {}
    StageObject(const StageObject&) = delete;
    StageObject& operator=(const StageObject&) = delete;

    ObjectKind kind() const { return kind_; }
    const std::string& tag() const { return tag_; }

    Vec2 position() const;
    void setPosition(Vec2 p);
    Vec2 localPosition() const { return local_; }
    void setLocalPosition(Vec2 p) { local_ = p; }

    // Active in itself and in every parent: only then is it drawn and tappable.
    bool activeInTree() const;
    bool active = true;

    Vec2 size;         // width and height in pixels
    float radius = 0;  // corner radius of a Rounded sprite
    Sprite sprite;
    Color color;
    std::string text;
    TextStyle textStyle;

    // Taps: a button or card calls onTap when tapped; a button that is not interactable
    // ignores taps (and is drawn greyed). blocksTaps stops a tap from reaching what lies below.
    std::function<void()> onTap;
    bool interactable = true;
    bool blocksTaps = false;

    // Scrolling view: its content (its first child) is `contentHeight` tall, its top at local
    // y 0; scrollPosition 1 shows the top end of the content, 0 the bottom end.
    float scrollPosition = 1;
    float contentHeight = 0;

    // Drawing only: the picture is drawn `scale` times its size, turned `rotation` degrees
    // counter-clockwise about its centre. Neither changes positions or taps.
    float scale = 1;
    float rotation = 0;

    std::optional<Animator> animator;
    Vec2 animationOffset;  // set by the animator each frame
    float alpha = 1;       // multiplies the alpha of the object and its children

    StageObject* parent() const { return parent_; }
    const std::vector<StageObject*>& children() const { return children_; }
    std::int64_t drawOrder() const { return order_; }
    // Counts the objects of its stage in the order they were made: the same design makes the
    // same object under the same number at any screen size.
    std::uint64_t serial() const { return serial_; }

  private:
    friend class Stage;

    ObjectKind kind_;
    std::string tag_;
    Vec2 local_;
    StageObject* parent_ = nullptr;
    std::vector<StageObject*> children_;
    std::int64_t order_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t slot_ = 0;  // where its stage keeps it
};

}  // namespace stage
