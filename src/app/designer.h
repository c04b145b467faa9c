#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "app/table_layout.h"
#include "stage/parking.h"
#include "stage/stage.h"
#include "stage/text_fit.h"

// The look the screens share: colours, and builders for pictures, labels, buttons and panels
// sized from the screen's layout.
namespace design {

using stage::Color;
using stage::ObjectKind;
using stage::SpriteKind;
using stage::StageObject;
using stage::Vec2;

inline constexpr Color kPanelColour{24, 32, 44, 240};
inline constexpr Color kButtonColour{236, 184, 64, 255};
inline constexpr Color kQuietButtonColour{88, 102, 120, 255};
inline constexpr Color kButtonText{24, 24, 28, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kSoftWhite{225, 232, 240, 255};

class Designer {
  public:
    Designer(stage::Stage& stage, const TableLayout& layout) : stage_(stage), l_(layout) {}
    // A designer for the inside of a dialog of this design size (see TableLayout::forDialog).
    Designer forDialog(Vec2 sizeAt1280) const { return Designer(stage_, l_.forDialog(sizeAt1280)); }

    StageObject& picture(const std::string& tag, StageObject& parent, stage::Sprite sprite, Vec2 at,
                         Vec2 size, Color colour = kWhite) {
        StageObject& o = stage_.create(ObjectKind::Picture, tag, &parent);
        o.sprite = sprite;
        o.color = colour;
        o.size = size;
        o.setPosition(at);
        return o;
    }

    // The "darkPanel" veil that dims the screen under a question and keeps taps from what it
    // covers; it waits parked until the question is shown.
    StageObject& veil(StageObject* parent = nullptr) {
        StageObject& dark = stage_.create(ObjectKind::Panel, "darkPanel", parent);
        dark.sprite = {SpriteKind::Rounded, 0};
        dark.color = {0, 0, 0, 150};
        dark.size = {static_cast<float>(l_.width), static_cast<float>(l_.height)};
        dark.blocksTaps = true;
        dark.setPosition(kDarkParked);
        return dark;
    }

    StageObject& label(const std::string& tag, StageObject& parent, const std::string& text,
                       Vec2 local, Vec2 size, float px, Color colour = kWhite, bool bold = false,
                       stage::TextAlign align = stage::TextAlign::Centre) {
        StageObject& o = stage_.create(ObjectKind::Text, tag, &parent);
        o.text = text;
        o.textStyle = {l_.font(px), colour, bold, align};
        o.size = size;
        o.setLocalPosition(local);
        return o;
    }

    StageObject& button(const std::string& tag, StageObject& parent, const std::string& text,
                        Vec2 local, float widthAt1280, Color colour,
                        std::function<void()> action = {}) {
        StageObject& o = stage_.create(ObjectKind::Button, tag, &parent);
        o.sprite = {SpriteKind::Rounded, 0};
        o.color = colour;
        o.size = {l_.buttonWidth(widthAt1280), l_.buttonHeight()};
        o.radius = o.size.y * 0.3f;
        o.text = text;
        o.textStyle = {l_.font(26), colour == kButtonColour ? kButtonText : kWhite, true};
        o.onTap = std::move(action);
        o.setLocalPosition(local);
        return o;
    }

    // A dialog: a rounded panel with its title near the top, parked until the table shows it.
    StageObject& panel(const std::string& tag, StageObject& parent, Vec2 sizeAt1280,
                       const std::string& title) {
        StageObject& o = stage_.create(ObjectKind::Panel, tag, &parent);
        o.sprite = {SpriteKind::Rounded, 0};
        o.color = kPanelColour;
        o.size = {sizeAt1280.x * l_.widthUnit, sizeAt1280.y * l_.unit};
        o.radius = 24 * std::min(l_.unit, l_.widthUnit);
        o.setPosition(kParked);
        if (!title.empty()) {
            // As high as its line, which on a small screen is more than the design's.
            const float line = std::max(l_.font(40), stage::lineHeight(l_.font(34)));
            label("", o, title, {0, o.size.y / 2 - l_.font(34)}, {o.size.x, line}, 34, kWhite,
                  true);
        }
        return o;
    }

    float u(float px) const { return px * l_.unit; }
    // Across: less than u() in a dialog narrowed to fit a narrow screen.
    float ux(float px) const { return px * l_.widthUnit; }
    const TableLayout& layout() const { return l_; }
    stage::Stage& stage() { return stage_; }

  private:
    stage::Stage& stage_;
    TableLayout l_;
};

// A button at least as wide as its words at their size, with room at its ends, so that a
// screen's small unit narrows the button no further than its words allow.
inline void widenToWords(StageObject& button) {
    const float words = stage::textWidth(button.text, button.textStyle.px, button.textStyle.bold);
    button.size.x = std::max(button.size.x, words + 0.5f * button.size.y);
}

// Two buttons side by side about the middle of the screen at height y, the usual distance
// apart where the screen has room, never closer than a margin, narrowed on a narrow screen.
inline void placeSideBySide(StageObject& left, StageObject& right, float y, const TableLayout& l) {
    const float w = static_cast<float>(l.width);
    const float width = std::min(std::max(left.size.x, right.size.x), (w - 3 * l.margin) / 2);
    left.size.x = right.size.x = width;
    const float apart = std::max(140 * l.unit, width / 2 + l.margin / 2);
    left.setPosition({w / 2 - apart, y});
    right.setPosition({w / 2 + apart, y});
}

// A felt over the whole screen, the first thing drawn.
inline StageObject& felt(stage::Stage& stage) {
    StageObject& o = stage.create(ObjectKind::Picture, "");
    o.sprite = {SpriteKind::Felt, 0};
    o.size = {static_cast<float>(stage.width()), static_cast<float>(stage.height())};
    o.setPosition({o.size.x / 2, o.size.y / 2});
    return o;
}

// A screen of the app's own look, away from the table: the felt is down, the layout and a
// designer are at hand.
struct PlainScreen {
    explicit PlainScreen(stage::Stage& stage)
        : layout(layoutTable(stage)),
          designer(stage, layout),
          width(static_cast<float>(stage.width())),
          height(static_cast<float>(stage.height())) {
        felt(stage);
    }
    // The screen's title, centred across the top at height `y`.
    StageObject& heading(const std::string& title, float y) {
        StageObject& o = designer.label("", designer.stage().root(), title, {},
                                        {width, layout.font(48) * 1.3f}, 48, kWhite, true);
        o.setPosition({width / 2, y});
        return o;
    }
    // Where a heading stands when nothing shares its row, and the room it leaves for a body
    // between it and a row of buttons at the foot.
    float headingY() const { return height - layout.margin - layout.font(48); }
    float bodyTop() const { return height - 2 * layout.margin - layout.font(48) * 2; }
    float bodyBottom() const { return 2 * layout.margin + layout.buttonHeight(); }

    const TableLayout layout;
    Designer designer;
    const float width;
    const float height;
};

}  // namespace design
