#include "app/table_layout.h"

#include <algorithm>

#include "stage/stage.h"

namespace {
constexpr float kCardAspect = 1.4f;  // height over width
}

float TableLayout::font(float pxAt1280) const {
    return std::max(11.0f, pxAt1280 * unit) * textScale;
}

float TableLayout::buttonHeight() const {
    return std::max(tapSize, 64.0f * unit * textScale);
}

TableLayout layoutTable(const stage::Stage& stage) {
    return layoutTable(stage.width(), stage.height(), stage.display());
}

TableLayout layoutTable(int width, int height, const stage::Display& display) {
    TableLayout l;
    l.textScale = display.textScale;
    l.tapSize = stage::minimumTapSize(display);
    l.width = width;
    l.height = height;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    l.unit = std::min(w / 1280.0f, h / 800.0f);
    l.margin = 0.015f * h;

    // Cards as wide as the trick row allows, but short enough that the user's row, the trick
    // row, the undealt pile and the partner's row stack without touching.
    const float cardW = std::min(0.075f * w, 0.18f * h / kCardAspect);
    l.cardSize = {cardW, cardW * kCardAspect};
    const float cardH = l.cardSize.y;
    l.handGap = cardW * 1.08f;
    l.seatStep = cardW * 0.25f;

    const float cx = w / 2;
    const float bottomY = l.margin + cardH / 2;
    const float middleY = h / 2;
    const float topY = h - l.margin - cardH / 2;
    const float pileY = (middleY + cardH / 2 + topY - cardH / 2) / 2;

    for (int i = 0; i < 5; ++i) {
        const auto fi = static_cast<float>(i);
        l.cardSlots[static_cast<std::size_t>(i)] = {cx + (fi - 2) * l.handGap, bottomY};
        l.cardSlots[static_cast<std::size_t>(5 + i)] = {l.margin + cardW / 2 + fi * l.seatStep,
                                                        middleY};
        l.cardSlots[static_cast<std::size_t>(10 + i)] = {cx + (fi - 2) * l.seatStep, topY};
        l.cardSlots[static_cast<std::size_t>(15 + i)] = {
            w - l.margin - cardW / 2 - (4 - fi) * l.seatStep, middleY};
    }
    for (std::size_t i = 20; i < 23; ++i) {
        l.cardSlots[i] = {cx - cardW * 0.75f, pileY};
    }
    l.cardSlots[23] = {cx + cardW * 0.75f, pileY};

    // Name plates: left of the user's and the partner's rows, above the side seats' rows.
    l.plateSize = {std::max(64.0f, 120.0f * l.unit), std::max(18.0f, 34.0f * l.unit)};
    const float plateGap = l.plateSize.x / 2 + cardW;
    const float sideLift = cardH / 2 + l.plateSize.y;
    l.seatMarkers = {{
        {cx - 2 * l.handGap - plateGap, bottomY},
        {l.margin + cardW / 2 + 2 * l.seatStep, middleY + sideLift},
        {cx - 2 * l.seatStep - plateGap, topY},
        {w - l.margin - cardW / 2 - 2 * l.seatStep, middleY + sideLift},
    }};
    // The turn marker lights up just above the plate of the seat in turn.
    for (std::size_t i = 0; i < 4; ++i) {
        l.turnSpots[i] = l.seatMarkers[i] + stage::Vec2{0, l.plateSize.y * 0.95f};
    }

    l.suitSize = std::max(20.0f, 0.08f * h);
    l.trumpSpot = {l.margin + l.suitSize, h - l.margin - l.suitSize};
    l.scoreSpot = {w - l.margin - 110 * l.unit, h - l.margin - l.font(28)};
    l.soundButton = {std::max(48.0f, 150.0f * l.unit), l.buttonHeight()};
    l.soundSpot = {w - l.margin - l.soundButton.x / 2, l.margin + l.soundButton.y / 2};
    return l;
}
