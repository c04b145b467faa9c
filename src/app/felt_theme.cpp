/*
 * Picks the tint a felt theme calls for and paints it on each felt found by walking the stage's
 * object tree down from its root.
 */
#include "app/felt_theme.h"

#include "stage/stage.h"

namespace {

constexpr stage::Color kGreenTint{255, 255, 255, 255};
constexpr stage::Color kDarkTint{105, 105, 120, 255};

void tintFelts(stage::StageObject& parent, stage::Color tint) {
    for (stage::StageObject* child : parent.children()) {
        if (child->sprite.kind == stage::SpriteKind::Felt) {
            // Its alpha stays: a felt that is not drawn (alpha 0) stays undrawn.
            child->color = {tint.r, tint.g, tint.b, child->color.a};
        }
        // Descends whether or not the child is a felt itself, so that felts nested at any depth
        // are reached.
        tintFelts(*child, tint);
    }
}

}  // namespace

stage::Color feltTint(FeltTheme theme, bool deviceDark) {
    const bool dark = theme == FeltTheme::Dark || (theme == FeltTheme::Device && deviceDark);
    return dark ? kDarkTint : kGreenTint;
}

void tintFelt(stage::Stage& stage, stage::Color tint) {
    tintFelts(stage.root(), tint);
}
