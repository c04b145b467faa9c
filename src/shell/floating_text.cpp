#include "shell/floating_text.h"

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
    stage.log(std::to_string(clips.size()));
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
    popup.setPosition(location.position());
    FloatingText(*stage_, popup).SetText(text);
}
