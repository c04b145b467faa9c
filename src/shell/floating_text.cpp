#include "shell/floating_text.h"

#include <algorithm>
#include <stdexcept>

#include "stage/stage.h"

namespace {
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
    stage.destroyAfter(popup, clips.front().length);
    damageText_ = &animated;
}

void FloatingText::SetText(const std::string& text) {
    damageText_->text = text;
}

void FloatingTextController::Initialize(stage::Stage& stage) {
    stage_ = &stage;
    canvas_ = &stage.find("Canvas");
    if (popupText_ == nullptr) {
        popupText_ = &stage.resources().loadTemplate("PopupParent");
        stage.log("coming here");
    }
}

void FloatingTextController::CreateFloatingText(const std::string& text,
                                                const stage::StageObject& location) {
    if (stage_ == nullptr || popupText_ == nullptr) {
        throw std::logic_error("a floating text was made before the table initialized them");
    }
    stage::StageObject& popup = stage_->instantiate(*popupText_, *canvas_);
    // Over the location, but never cut off by a side of the screen, nor by the top as it rises.
    stage::Vec2 at = location.position();
    float halfWidth = 0;
    float top = 0;
    for (const stage::StageObject* child : popup.children()) {
        halfWidth = std::max(halfWidth, child->size.x / 2);
        const float rise = child->animator && !child->animator->clips.empty()
                               ? child->animator->clips.front().rise
                               : 0;
        top = std::max(top, child->size.y / 2 + rise);
    }
    const float width = static_cast<float>(stage_->width());
    if (2 * halfWidth < width) {
        at.x = std::clamp(at.x, halfWidth, width - halfWidth);
    }
    at.y = std::min(at.y, static_cast<float>(stage_->height()) - top);
    popup.setPosition(at);
    FloatingText(*stage_, popup).SetText(text);
}
