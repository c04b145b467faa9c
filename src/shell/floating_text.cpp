/*
 * Puts short texts on the screen as copies of one popup template that remove themselves when their
 * animation ends. The controller must be initialized first; then each request makes a copy, sizes
 * it to its words, works out a spot and places it within the screen. Making comes before placing
 * because the distances depend on the finished size. The removal and the room left for rising both
 * come from the first clip of an animation player.
 */
#include "shell/floating_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "stage/stage.h"
#include "stage/text_fit.h"

namespace {
// Looks at the popup itself, then at its direct children, and takes the first that has an
// animation player; deeper descendants are not searched.
stage::StageObject& animatorObject(stage::StageObject& popup) {
    if (popup.animator) {
        return popup;
    }
    for (stage::StageObject* child : popup.children()) {
        if (child->animator) {
            return *child;
        }
    }
    throw std::logic_error("the popup template has no animation player");
}
}  // namespace

FloatingText::FloatingText(stage::Stage& stage, stage::StageObject& popup) {
    stage::StageObject& animated = animatorObject(popup);
    const auto& clips = animated.animator->clips;
    if (stage.keepsLog()) {
        stage.log(std::to_string(clips.size()));
    }
    if (clips.empty()) {
        throw std::logic_error("the popup's animation player plays no clip");
    }
    // The whole popup goes, not just the animated part, and the clip's length is its lifetime.
    stage.destroyAfter(popup, clips.front().length);
    damageText_ = &animated;
}

void FloatingText::SetText(const std::string& text) {
    damageText_->text = text;
}

// Stage and canvas are replaced at every call, while the template is loaded only the first time.
void FloatingTextController::Initialize(stage::Stage& stage) {
    stage_ = &stage;
    canvas_ = &stage.find("Canvas");
    if (popupText_ == nullptr) {
        popupText_ = &stage.resources().loadTemplate("PopupParent");
    }
}

void FloatingTextController::CreateFloatingText(const std::string& text,
                                                const stage::StageObject& location) {
    // Checked here as well as in make(), because the stage's size is read before make() is called.
    if (stage_ == nullptr || popupText_ == nullptr) {
        throw std::logic_error("a floating text was made before the table initialized them");
    }
    // Beside the location, on its side toward the middle of the screen, so that the words
    // never hide the name or the badge they come from.
    const stage::Vec2 centre{static_cast<float>(stage_->width()) / 2,
                             static_cast<float>(stage_->height()) / 2};
    const stage::Vec2 from = location.position();
    const stage::Vec2 toward = centre - from;
    stage::StageObject& popup = make(text);
    const stage::Vec2 pill = pillOf(popup);
    const float gap = 0.2f * pill.y;
    // Half of both sizes together: the distance between centres at which the two boxes just touch.
    const stage::Vec2 reach = (location.size + pill) * 0.5f;
    stage::Vec2 at = from;
    // Compares the direction with the boxes' proportions, multiplied out so that nothing is
    // divided. With toward (300, 100) and reach (100, 50), 15000 > 10000, so the popup goes to the
    // right, 100 plus the gap away.
    if (std::abs(toward.x) * reach.y > std::abs(toward.y) * reach.x) {
        at.x += (toward.x < 0 ? -1.0f : 1.0f) * (reach.x + gap);
    } else if (toward.y < 0) {
        // Below: as far again as it rises, so that it never rises over what it comes from.
        at.y -= reach.y + gap + riseOf(popup);
    } else {
        at.y += reach.y + gap;
    }
    place(popup, at);
}

void FloatingTextController::CreateFloatingTextAt(const std::string& text, stage::Vec2 at) {
    stage::StageObject& popup = make(text);
    place(popup, at);
}

stage::StageObject& FloatingTextController::make(const std::string& text) {
    if (stage_ == nullptr || popupText_ == nullptr) {
        throw std::logic_error("a floating text was made before the table initialized them");
    }
    stage::StageObject& popup = stage_->instantiate(*popupText_, *canvas_);
    // The pill as wide and as high as its words, broken into lines where the screen is too
    // narrow for one, with half its design height to spare at the ends.
    std::string words = text;
    for (stage::StageObject* child : popup.children()) {
        if (child->animator) {
            const float pad = child->size.y / 2;
            // The pill keeps one pad free at each side of the screen and the words another inside
            // the pill: a design height of 40 on a screen 400 wide gives pad 20, pill at most 360,
            // words at most 320.
            const float most = static_cast<float>(stage_->width()) - 2 * pad;
            words = stage::breakToWidth(text, child->textStyle.px, child->textStyle.bold,
                                        most - 2 * pad);
            const stage::Vec2 extent =
                stage::fitText(words, child->textStyle.px, child->textStyle.bold, {}).extent;
            // Both values are worked out from the design size before it is overwritten. At design
            // height 40, words 100 by 50 give a pill 140 by 70; very short words still get a width
            // of 80.
            child->size = {std::min(most, std::max(2 * child->size.y, extent.x + 2 * pad)),
                           std::max(child->size.y, extent.y + pad)};
            child->radius = std::min(child->radius, child->size.y / 2);
        }
    }
    // The temporary driver is needed only for this statement: it schedules the removal with the
    // stage and writes the label.
    FloatingText(*stage_, popup).SetText(words);
    return popup;
}

// The largest rise among the children's first clips, 0 when none is animated.
float FloatingTextController::riseOf(const stage::StageObject& popup) {
    float rise = 0;
    for (const stage::StageObject* child : popup.children()) {
        if (child->animator && !child->animator->clips.empty()) {
            rise = std::max(rise, child->animator->clips.front().rise);
        }
    }
    return rise;
}

// Width and height are maximized separately, so they may come from different children.
stage::Vec2 FloatingTextController::pillOf(const stage::StageObject& popup) {
    stage::Vec2 pill;
    for (const stage::StageObject* child : popup.children()) {
        pill = {std::max(pill.x, child->size.x), std::max(pill.y, child->size.y)};
    }
    return pill;
}

void FloatingTextController::place(stage::StageObject& popup, stage::Vec2 at) {
    // Inside the screen, and below its top all the while it rises.
    float halfWidth = 0;
    float top = 0;
    float bottom = 0;
    for (const stage::StageObject* child : popup.children()) {
        halfWidth = std::max(halfWidth, child->size.x / 2);
        const float rise = child->animator && !child->animator->clips.empty()
                               ? child->animator->clips.front().rise
                               : 0;
        top = std::max(top, child->size.y / 2 + rise);
        bottom = std::max(bottom, child->size.y / 2);
    }
    const float width = static_cast<float>(stage_->width());
    // A popup as wide as the screen or wider keeps its x, since the clamp's lower bound may not
    // exceed its upper one.
    if (2 * halfWidth < width) {
        at.x = std::clamp(at.x, halfWidth, width - halfWidth);
    }
    // The lower limit is applied last, so it wins when both cannot hold. On a screen 600 high, a
    // popup 40 high that rises 50 stays between 20 and 530.
    at.y = std::max(std::min(at.y, static_cast<float>(stage_->height()) - top), bottom);
    popup.setPosition(at);
}
