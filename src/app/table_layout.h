#pragma once

#include <array>

#include "stage/display.h"
#include "stage/geometry.h"

namespace stage {
class Stage;
}

// Where everything of the table screen stands, computed from the screen size in one place.
// The card slots here are the design positions the table reads when it starts; only the trick
// spots are computed by the table itself. A screen taller than wide gets the portrait design:
// the user's hand across the width, the partner at the top, the opponents at the sides.
// Whatever the size, a finger finds every button and card at least `tapSize` across, and
// texts get room for their size (large print included).
// The design size of a question of the hand ("Order up the turned card?", "Play alone?"), a
// bar standing at `askSpot`.
inline constexpr stage::Vec2 kQuestionSize{600, 180};

struct TableLayout {
    int width = 0;
    int height = 0;
    bool portrait = false;
    // A small square screen, whose top row the trump's corner, the partner's row and the trick
    // counts share (see placeCompactTop).
    bool compact = false;
    float point = 1;       // pixels per layout point (a phone's CSS pixel)
    float unit = 1;        // 1 at 1280 x 800; scales panels, buttons and text
    float widthUnit = 1;   // the same across; less in a dialog narrowed to a narrow screen
    float textScale = 1;   // large print makes every text this much larger
    float leastFont = 11;  // no text is drawn smaller than this (before fitting its box), pixels
    float tapSize = 44;    // the least width and height of anything a finger must hit, pixels
    float margin = 0;
    stage::Vec2 cardSize;
    float handGap = 0;                         // spacing of the user's slots
    float seatStep = 0;                        // spacing of a computer hand's design slots
    std::array<stage::Vec2, 24> cardSlots{};   // design position of card object i
    std::array<stage::Vec2, 4> seatMarkers{};  // "me", "p1", "p2", "p3"
    std::array<stage::Vec2, 4> turnSpots{};    // "w1" .. "w4"
    std::array<stage::Vec2, 4> dealerSpots{};  // the dealer's disc beside its plate
    // Where each seat lays its card in a trick: a row across the middle, or in portrait a
    // cross about the centre.
    std::array<stage::Vec2, 4> trickSpots{};
    stage::Vec2 plateSize;  // a seat's name plate
    // The foot of a question of the hand: just above the user's row and, where it stands above
    // the row, the user's plate and turn marker.
    stage::Vec2 askSpot;
    stage::Vec2 trumpSpot;
    float suitSize = 0;
    // Below the trump's suit picture: the word "Trump" and who made it.
    stage::Vec2 trumpChipSpot;
    stage::Vec2 trumpChipBox;
    // The team trick counts, top right: a row for each team, its badge, its name, its count.
    float usRowY = 0;
    float themRowY = 0;
    float badgeX = 0;
    float nameX = 0;
    float countX = 0;    // this hand's tricks
    float pointsX = 0;   // the game's points, beside the tricks
    float captionY = 0;  // "Points" and "Tricks" under their columns
    float scoreBottom = 0;
    stage::Vec2 captionBox;
    bool scoreCaptions = true;  // false where the side seats' plates leave no room for them
    stage::Vec2 badgeSize;
    stage::Vec2 nameBox;
    stage::Vec2 countBox;
    stage::Vec2 soundSpot;
    stage::Vec2 menuSpot;
    stage::Vec2 hintSpot;     // the Hint button, above the Menu button
    stage::Vec2 soundButton;  // the size of the sound button, and of the Menu button

    // Text and button sizes scale with the screen but never below what stays readable and
    // what a finger can hit.
    float font(float pxAt1280) const;
    float buttonHeight() const;
    float buttonWidth(float widthAt1280) const;
    // The layout a dialog of this design size is built in: as large as the table's (large
    // print larger), at least large enough that its buttons are a finger high, and never
    // larger than the screen allows.
    TableLayout forDialog(stage::Vec2 sizeAt1280) const;
};

TableLayout layoutTable(int width, int height, const stage::Display& display = {});
TableLayout layoutTable(const stage::Stage& stage);
