#include "app/table_layout.h"

#include <algorithm>

#include "stage/stage.h"
#include "stage/text_fit.h"
#include "words/words.h"

namespace {

constexpr float kCardAspect = 1.4f;  // height over width
constexpr float kDesignButtonHeight = 64;
// The least text, in points: 11, and 13 on a phone held upright, which is read at arm's length.
constexpr float kLeastFont = 11;
constexpr float kLeastFontUpright = 13;
// Narrower than this in points, a screen taller than wide is a phone's.
constexpr float kPhoneWidth = 600;
// The spacing, in parts of the screen's width, to which the table gathers a computer's hand
// once it is dealt (GameManager::rearrangeComputerSeat), and the farthest a hand of seat 2
// then reaches right of its first slot.
constexpr float kGatheredStep = 15.0f / 1280.0f;
constexpr float kLeftHandReach = 4 * 15.0f / 1160.0f;
// In portrait the user's plate and the turn marker above it reach this many plate heights
// above the user's row (see placePlates).
constexpr float kUserPlateReach = 2.05f;
// A dialog keeps this share of the screen's width and height free around it.
constexpr float kDialogRoom = 0.96f;
// The trump's corner of a small square screen is as wide as the pile waiting there, in card
// widths (the turned card a little to the right of the pile).
constexpr float kCornerWidth = 1.15f;

// Name plates: left of the user's and the partner's rows, above the side seats' rows (in
// portrait, the user's between the Menu and the sound buttons, the partner's below its row).
void placePlates(TableLayout& l, float bottomY, float middleY, float topY, float partnerX,
                 float menuRight) {
    const float w = static_cast<float>(l.width);
    const float cx = w / 2;
    const float cardW = l.cardSize.x;
    const float cardH = l.cardSize.y;
    const float sideLift = cardH / 2 + l.plateSize.y;
    const float plateGap = l.plateSize.x / 2 + cardW;
    stage::Vec2 mine{cx - 2 * l.handGap - plateGap, bottomY};
    const stage::Vec2 partner{partnerX - 2 * l.seatStep - plateGap, topY};
    if (l.portrait) {
        // Above the hand: the deck starts at the dealer's plate, and must fit on screen there.
        mine = {cx, bottomY + cardH / 2 + l.plateSize.y * 0.8f};
    } else if (mine.x - l.plateSize.x / 2 < menuRight + l.margin) {
        // No room beside the row: the plate stands above the middle of the hand.
        mine = {cx, bottomY + cardH / 2 + l.plateSize.y * 0.8f};
    }
    l.seatMarkers = {{
        mine,
        {l.margin + cardW / 2 + 2 * l.seatStep, middleY + sideLift},
        partner,
        {w - l.margin - cardW / 2 - 2 * l.seatStep, middleY + sideLift},
    }};
    // A plate never leaves the screen.
    for (stage::Vec2& p : l.seatMarkers) {
        p.x = std::clamp(p.x, l.margin + l.plateSize.x / 2, w - l.margin - l.plateSize.x / 2);
    }
    // The turn marker lights up just above the plate of the seat in turn.
    for (std::size_t i = 0; i < 4; ++i) {
        l.turnSpots[i] = l.seatMarkers[i] + stage::Vec2{0, l.plateSize.y * 0.95f};
    }
    // The dealer's disc at the end of the dealer's plate nearer the middle of the screen.
    for (std::size_t i = 0; i < 4; ++i) {
        const float side = l.seatMarkers[i].x < cx ? 1.0f : -1.0f;
        l.dealerSpots[i] =
            l.seatMarkers[i] + stage::Vec2{side * (l.plateSize.x / 2 + l.plateSize.y * 0.5f), 0};
    }
}

// The trick as a cross about the centre, each card toward the seat that played it: the user's
// below, the partner's above, the opponents' at the sides. Each arm reaches halfway to its
// seat's row, so that every card lies nearer its own seat than any other, as far as the side
// hands (gathered, as the table holds them in play) and the rows above and below leave room;
// `above` is the lowest of what stands over the middle.
void placeTrick(TableLayout& l, float middleY, float bottomY, float topY, float above) {
    const float w = static_cast<float>(l.width);
    const float cx = w / 2;
    const float cardW = l.cardSize.x;
    const float cardH = l.cardSize.y;
    const float leftHandRight = l.cardSlots[5].x + cardW / 2 + kLeftHandReach * w;
    const float rightHandLeft = l.cardSlots[15].x - cardW / 2;
    auto arm = [](float least, float halfway, float room) {
        return std::min(std::max(least, halfway), room);
    };
    // The two sides alike, as far as the nearer side hand allows.
    const float across = std::min(
        arm(1.05f * cardW, (cx - l.cardSlots[7].x) / 2, cx - cardW / 2 - l.margin - leftHandRight),
        arm(1.05f * cardW, (l.cardSlots[17].x - cx) / 2,
            rightHandLeft - l.margin - cardW / 2 - cx));
    // Below the cross, the user's row and, in portrait, the user's plate and turn marker above
    // it; above it, the partner's row.
    float below = bottomY + cardH / 2;
    if (l.portrait) {
        below += kUserPlateReach * l.plateSize.y;
    }
    const float down =
        arm(0.55f * cardH, (middleY - bottomY) / 2, middleY - below - l.margin - cardH / 2);
    const float up =
        arm(0.55f * cardH, (topY - middleY) / 2, above - l.margin - cardH / 2 - middleY);
    // Where the room runs out the cards overlap, but never lie on one another.
    l.trickSpots = {{{cx, middleY - std::max(down, 0.3f * cardH)},
                     {cx - std::max(across, 0.5f * cardW), middleY},
                     {cx, middleY + std::max(up, 0.3f * cardH)},
                     {cx + std::max(across, 0.5f * cardW), middleY}}};
}

// The top row of a small square screen, left to right: the trump's corner (its sign and who
// made it, and before that the pile), the partner's row, the trick counts. The plates are only
// as wide as their names, and the partner's stands below its row.
void placeCompactTop(TableLayout& l, float topY, float countsLeft) {
    const float cornerRight = l.margin + kCornerWidth * l.cardSize.x;
    const float partnerLeft = l.cardSlots[10].x - l.cardSize.x / 2;
    const float left = std::max(cornerRight + l.margin / 2, partnerLeft - 2 * l.margin);
    const float right = countsLeft - l.margin;
    const stage::Vec2 plate = l.plateSize;
    const float x = std::max(std::min(l.cardSlots[12].x, right - plate.x / 2), left + plate.x / 2);
    l.seatMarkers[2] = {x, topY - l.cardSize.y / 2 - l.margin / 2 - plate.y / 2};
    // The turn marker just left of the plate (which is lit as well), the dealer's disc at its
    // right end.
    l.turnSpots[2] = l.seatMarkers[2] - stage::Vec2{plate.x / 2 + 0.35f * plate.y, 0};
    l.dealerSpots[2] = l.seatMarkers[2] + stage::Vec2{plate.x / 2 - 0.5f * plate.y, 0};
}

// Where a question of the hand stands: above the user's row, and above the plate and marker
// where they stand over it.
void placeAsk(TableLayout& l, float bottomY) {
    const bool plateAbove = l.seatMarkers[0].y > bottomY;
    const float foot =
        plateAbove ? l.turnSpots[0].y + 0.3f * l.plateSize.y : bottomY + l.cardSize.y / 2;
    l.askSpot = {static_cast<float>(l.width) / 2, foot + l.margin};
}

// The trick counts at the top right corner: badge, team name, count. The usual spacing where
// the texts leave room; pushed left, never off the screen, where they do not. Without their
// captions the number columns need be only as wide as their numbers.
void placeScore(TableLayout& l, bool captions) {
    const float w = static_cast<float>(l.width);
    const float h = static_cast<float>(l.height);
    const float u = l.unit;
    const float row = l.font(30);
    // Wide enough for its longer word at its own size, or, where that is larger than the least
    // text, at the least it may shrink to.
    const float defenderPx = std::max(l.font(18) * 0.85f, std::min(l.font(18), l.leastFont));
    const float defender = stage::textWidth("Defender", defenderPx, true) + 6 * l.point;
    l.badgeSize = {std::max(l.buttonWidth(110), defender), std::max(l.tapSize, row)};
    const float nameText = stage::textWidth("Them", l.font(24), true);
    const float countText = stage::textWidth("5", l.font(28), true);  // tricks: 0 to 5
    // As high as their lines, which on a small screen are taller than the row's design.
    const float lines = std::max(row, stage::lineHeight(l.font(28)));
    l.nameBox = {std::max(70 * u, nameText), lines};
    l.countBox = {std::max(70 * u, countText), lines};
    const float gap = std::max(4.0f * l.point, 6 * u);
    // Each number column as wide as its caption, at the least it may shrink to.
    const float caption = stage::textWidth("Points", l.font(16) * 0.85f, false) + 4 * l.point;
    const float column = captions ? std::max(l.countBox.x, caption) : l.countBox.x;
    l.countBox.x = column;
    l.captionBox = {column, stage::lineHeight(l.font(16))};
    l.countX = std::min(w - l.margin - 90 * u, w - l.margin - column / 2);
    l.pointsX = l.countX - column - gap;
    l.nameX = std::min(l.pointsX - 60 * u, l.pointsX - column / 2 - gap - nameText / 2);
    l.badgeX = std::min(l.pointsX - 160 * u, l.nameX - nameText / 2 - gap - l.badgeSize.x / 2);
    // The rows at least a badge's height apart, so that the two badges never touch.
    l.usRowY = std::min(h - l.margin - l.font(28), h - l.margin - l.badgeSize.y / 2);
    l.themRowY = l.usRowY - std::max(row * 1.3f, l.badgeSize.y + gap);
    l.captionY = l.themRowY - std::max(l.badgeSize.y, l.countBox.y) / 2 - l.captionBox.y / 2;
    l.scoreBottom = l.captionY - l.captionBox.y / 2;
}

}  // namespace

float TableLayout::font(float pxAt1280) const {
    return std::max(leastFont, pxAt1280 * unit * textScale);
}

float TableLayout::buttonHeight() const {
    return std::max(tapSize, kDesignButtonHeight * unit * textScale);
}

float TableLayout::buttonWidth(float widthAt1280) const {
    return std::max({48.0f * point, tapSize, widthAt1280 * widthUnit * textScale});
}

TableLayout TableLayout::forDialog(stage::Vec2 sizeAt1280) const {
    TableLayout d = *this;
    // Its height sets its scale; a screen too narrow for it narrows it alone.
    const float scale = std::max(unit * textScale, tapSize / kDesignButtonHeight);
    d.unit = std::min(scale, kDialogRoom * static_cast<float>(height) / sizeAt1280.y);
    d.widthUnit = std::min(d.unit, kDialogRoom * static_cast<float>(width) / sizeAt1280.x);
    d.textScale = 1;  // the dialog's unit has it already
    return d;
}

TableLayout layoutTable(const stage::Stage& stage) {
    return layoutTable(stage.width(), stage.height(), stage.display());
}

TableLayout layoutTable(int width, int height, const stage::Display& display) {
    TableLayout l;
    l.width = width;
    l.height = height;
    l.portrait = height > width;
    l.textScale = display.textScale;
    l.point = display.pixelRatio;
    const float pt = l.point;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const bool phoneUpright = l.portrait && w / pt < kPhoneWidth;
    l.leastFont = (phoneUpright ? kLeastFontUpright : kLeastFont) * pt * display.textScale;
    l.tapSize = stage::minimumTapSize(display);
    l.unit = std::min(w / 1280.0f, h / 800.0f);
    l.widthUnit = l.unit;
    l.margin = 0.015f * std::min(w, h);
    if (!l.portrait) {
        l.margin = 0.015f * h;
    }

    l.soundButton = {l.buttonWidth(150), l.buttonHeight()};
    l.plateSize = {std::max(64.0f * pt, 120.0f * l.unit) * l.textScale,
                   std::max(18.0f * pt, 34.0f * l.unit) * l.textScale};
    l.suitSize = std::max(26.0f * pt, 0.08f * std::min(w, h));

    // Landscape: cards as wide as the trick's cross allows, but short enough that the user's
    // row, the trick, and the partner's row stack without touching. Portrait: the user's five
    // across the width, nearly touching, as large as the height leaves room for.
    float cardW = std::min(0.075f * w, 0.18f * h / kCardAspect);
    if (l.portrait) {
        cardW = std::min(0.18f * w, 0.12f * h / kCardAspect);
    }
    // A finger's width at the least, unless the screen is too low for four rows of cards
    // that wide (only below the smallest size the game opens at).
    const float stackLimit = (h / 2 - l.margin) / (2.5f * kCardAspect);
    cardW = std::max(cardW, std::min(l.tapSize, stackLimit));
    l.cardSize = {cardW, cardW * kCardAspect};
    const float cardH = l.cardSize.y;
    l.handGap = cardW * 1.08f;
    if (l.portrait) {
        // The hand spans the width: large cards overlap a little, short ones stand apart.
        l.handGap = std::max(std::min(l.handGap, (0.94f * w - cardW) / 4), (0.87f * w - cardW) / 4);
    }
    l.seatStep = cardW * 0.25f;
    if (l.portrait) {
        // A side hand as close as the table gathers it once dealt, so that it keeps to its edge.
        l.seatStep = std::min(l.seatStep, kGatheredStep * w);
    }

    const float cx = w / 2;
    // The Menu and sound buttons: the bottom corners, or, where the hand leaves no room beside
    // it, just above the hand at the sides.
    const float handHalf = 2 * l.handGap + cardW / 2;
    l.soundSpot = {w - l.margin - l.soundButton.x / 2, l.margin + l.soundButton.y / 2};
    float bottomY = l.margin + cardH / 2;
    if (l.portrait) {
        bottomY = 2 * l.margin + l.soundButton.y + cardH / 2;
    }
    const bool aboveHand = !l.portrait && cx - handHalf < l.margin + l.soundButton.x + l.margin;
    if (aboveHand) {
        l.soundSpot.y = bottomY + cardH / 2 + l.margin + l.soundButton.y / 2;
    }
    l.menuSpot = {w - l.soundSpot.x, l.soundSpot.y};
    // The Hint button beside the Menu button: in the same row where the hand stands above or
    // below them, above it where the hand stands between them.
    l.hintSpot = l.portrait || aboveHand
                     ? stage::Vec2{l.menuSpot.x + l.soundButton.x + l.margin, l.menuSpot.y}
                     : stage::Vec2{l.menuSpot.x, l.menuSpot.y + l.soundButton.y + l.margin};
    float middleY = h / 2;
    placeScore(l, true);
    // On a screen too low for them (a small square one), the captions give way to the side
    // seats' name plates, which stand just above the middle.
    const float sidePlateTop = middleY + cardH / 2 + 1.5f * l.plateSize.y;
    if (l.scoreBottom < sidePlateTop + l.margin / 2) {
        l.scoreCaptions = false;
        placeScore(l, false);
        l.scoreBottom = l.themRowY - l.badgeSize.y / 2;
    }
    // In portrait the partner's row comes down below the trick counts, which share its top.
    const float countsBottom = l.scoreBottom;
    const float topY = l.portrait ? countsBottom - l.margin - cardH / 2 : h - l.margin - cardH / 2;
    // In portrait the undealt pile stands beside the partner's row where it fits, else between
    // that row and the trick.
    const float partnerRowRight = cx + 2 * l.seatStep + cardW / 2 + l.margin;
    const float roomRightOfPartner = w - l.margin - partnerRowRight;
    const bool pileBesidePartner = l.portrait && roomRightOfPartner >= 1.8f * cardW;
    if (l.portrait) {
        // The side hands and the trick midway between the user's plate and marker and what
        // stands below the partner's row, so that the felt is shared out evenly.
        const float below = bottomY + cardH / 2 + kUserPlateReach * l.plateSize.y;
        const float above = topY - cardH / 2 - (pileBesidePartner ? 0 : l.margin + cardH);
        middleY = std::min(middleY, (below + above) / 2);
    }
    float pileY = (middleY + cardH / 2 + topY - cardH / 2) / 2;

    // The partner's row in the middle of the top, moved left where the trick counts beside it
    // would reach over it.
    float countsLeft = l.badgeX - l.badgeSize.x / 2;
    float partnerX = cx;
    // On a small square screen the counts reach over the middle of the top, and the top row
    // is shared out: the trump's corner at the left, the partner's row against the counts,
    // which keep to the right edge.
    l.compact = !l.portrait && countsLeft < cx + cardW / 2;
    if (l.compact) {
        const float toEdge = w - l.margin - l.countBox.x / 2 - l.countX;
        for (float* x : {&l.countX, &l.pointsX, &l.nameX, &l.badgeX}) {
            *x += std::max(toEdge, 0.0f);
        }
        countsLeft = l.badgeX - l.badgeSize.x / 2;
        float name = 0;
        for (const char* seat : words::kSeats) {
            name = std::max(name, stage::textWidth(seat, l.font(22), true));
        }
        l.plateSize.x = std::min(l.plateSize.x, name + 0.4f * l.plateSize.y);
        l.seatStep = 0.1f * cardW;
        partnerX = std::min(cx, countsLeft - l.margin - 2 * l.seatStep - cardW / 2);
    } else if (!l.portrait && countsBottom < topY + cardH / 2) {
        // Closer together too, if the plate would not fit at its left (the table gathers a
        // computer's hand closer still once it is dealt).
        const float room = countsLeft - l.margin - (l.margin + l.plateSize.x + cardW);
        l.seatStep = std::clamp((room - cardW) / 4, 0.1f * cardW, l.seatStep);
        partnerX = std::min(cx, countsLeft - l.margin - 2 * l.seatStep - cardW / 2);
    }
    for (int i = 0; i < 5; ++i) {
        const auto fi = static_cast<float>(i);
        l.cardSlots[static_cast<std::size_t>(i)] = {cx + (fi - 2) * l.handGap, bottomY};
        l.cardSlots[static_cast<std::size_t>(5 + i)] = {l.margin + cardW / 2 + fi * l.seatStep,
                                                        middleY};
        l.cardSlots[static_cast<std::size_t>(10 + i)] = {partnerX + (fi - 2) * l.seatStep, topY};
        l.cardSlots[static_cast<std::size_t>(15 + i)] = {
            w - l.margin - cardW / 2 - (4 - fi) * l.seatStep, middleY};
    }
    placePlates(l, bottomY, middleY, topY, partnerX, l.menuSpot.x + l.soundButton.x / 2);
    // The trick counts reach over the middle on a small square screen.
    const bool countsOverMiddle = countsLeft < cx + cardW / 2;
    float overTrick = topY - cardH / 2;
    if (l.compact) {
        placeCompactTop(l, topY, countsLeft);
        overTrick = std::min(countsBottom, l.seatMarkers[2].y - l.plateSize.y / 2);
    } else if (countsOverMiddle) {
        overTrick = std::min(overTrick, countsBottom);
    } else if (l.portrait && !pileBesidePartner) {
        overTrick -= cardH + l.margin;
    }
    placeTrick(l, middleY, bottomY, topY, overTrick);
    const stage::Vec2 partnersTrickSpot = l.trickSpots[2];
    placeAsk(l, bottomY);

    // The undealt pile and the turned card side by side: beside the trick where the screen is
    // wide enough, else above it; where the trick counts reach down beside them, between the
    // counts and the left seat's plate, closer together if they must.
    const stage::Vec2 trickTop = l.trickSpots[2] + stage::Vec2{0, cardH / 2};
    float pileX = cx;
    float spread = 0.75f * cardW;
    // Landscape: beside the partner's card of the trick, above the opponents' cards and clear
    // of a question standing over the user's row.
    const float besideX = cx + cardW / 2 + l.margin + spread + cardW / 2;
    const float rightHandLeft = l.cardSlots[15].x - cardW / 2;
    // As high as the partner's card, or lower where the trick counts or the partner's row reach
    // down, but above the opponents' cards.
    const float besideY = std::min(
        {l.trickSpots[2].y, countsBottom - cardH / 2 - l.margin / 2, topY - cardH - l.margin / 2});
    const bool clearOfSides = besideY - cardH / 2 >= middleY + cardH / 2 + l.margin / 2;
    if (!l.portrait && clearOfSides && besideX + spread + cardW / 2 + l.margin <= rightHandLeft) {
        pileX = besideX;
        pileY = besideY;
    } else if (pileBesidePartner) {
        spread = std::clamp((roomRightOfPartner - cardW) / 2, 0.4f * cardW, spread);
        pileX = partnerRowRight + spread + cardW / 2;
        pileY = topY;
    } else if (l.portrait) {
        pileY = std::max(pileY, trickTop.y + l.margin + cardH / 2);
    } else {
        // Too low a landscape for both: the pile keeps midway between the side rows and the
        // partner's, and the partner's card of the trick comes down below it.
        const float under = pileY - cardH - l.margin / 2;
        l.trickSpots[2].y = std::max(std::min(l.trickSpots[2].y, under), middleY + 0.3f * cardH);
    }
    if (pileX == cx && !pileBesidePartner && pileY + cardH / 2 > countsBottom) {
        const float right = countsLeft - l.margin;
        const float left = l.seatMarkers[1].x + l.plateSize.x / 2 + l.margin;
        spread = std::clamp((right - left - cardW) / 2, 0.55f * cardW, spread);
        pileX = std::min(cx, right - spread - cardW / 2);
        // No room beside the counts at all: the pile goes down below them, as close above the
        // trick as that takes.
        if (pileX - spread - cardW / 2 < l.margin) {
            spread = 0.75f * cardW;
            pileX = cx;
            pileY = std::min(pileY, countsBottom - l.margin / 2 - cardH / 2);
        }
    }
    l.trumpSpot = {l.margin + l.suitSize, h - l.margin - l.suitSize};
    // Where a question of the hand, standing over the user's row, would cover the turned card,
    // the pile and the turned card wait in the top left corner instead, where the trump's sign
    // shows only once they have gone; the turned card on the pile, the pile's edge in view.
    const float questionTop = l.askSpot.y + kQuestionSize.y * l.forDialog(kQuestionSize).unit;
    if (l.compact || pileY - cardH / 2 < questionTop + l.margin / 2) {
        l.trickSpots[2] = partnersTrickSpot;
        spread = (kCornerWidth - 1) / 2 * cardW;
        pileX = l.margin + cardW / 2 + spread;
        pileY = h - l.margin - cardH / 2;
    }
    for (std::size_t i = 20; i < 23; ++i) {
        l.cardSlots[i] = {pileX - spread, pileY};
    }
    l.cardSlots[23] = {pileX + spread, pileY};
    const float chipLines = 2 * stage::lineHeight(l.font(18));
    l.trumpChipBox = {l.compact ? kCornerWidth * cardW : 2 * l.suitSize, chipLines};
    l.trumpChipSpot = {l.trumpSpot.x,
                       l.trumpSpot.y - l.suitSize / 2 - l.margin / 2 - chipLines / 2};
    return l;
}
