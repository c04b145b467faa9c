#include "app/popup_design.h"

#include <algorithm>

#include "stage/stage.h"
#include "table/timing.h"

namespace {

// A dark pill with a bold word on it; its one clip lifts it and fades it out, and the clip's
// length is the popup's life.
stage::StageObject& makePopup(stage::Stage& stage, stage::StageObject& parent) {
    const float unit = std::min(static_cast<float>(stage.width()) / 1280.0f,
                                static_cast<float>(stage.height()) / 800.0f);
    stage::StageObject& root = stage.create(stage::ObjectKind::Empty, "", &parent);
    stage::StageObject& text = stage.create(stage::ObjectKind::Text, "", &root);
    text.sprite = {stage::SpriteKind::Rounded, 0};
    text.color = {16, 20, 28, 215};
    const float print = stage.display().textScale;
    const float pt = stage.display().pixelRatio;  // the floors are in points
    text.size = {std::max(90.0f * pt, 260.0f * unit) * print,
                 std::max(20.0f * pt, 50.0f * unit) * print};
    text.radius = text.size.y / 2;
    text.textStyle = {std::max(11.0f * pt, 28.0f * unit) * print, {255, 240, 200, 255}, true};
    stage.animate(text,
                  stage::Animator{{{"Rise", timing::popupLife,
                                    0.07f * static_cast<float>(stage.height()), 1.0f, 0.0f}}});
    return root;
}

}  // namespace

void addAppResources(stage::Resources& resources) {
    resources.addTemplate("PopupParent", makePopup);
}
