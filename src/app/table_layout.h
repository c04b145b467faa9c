#pragma once

#include <array>

#include "stage/display.h"
#include "stage/geometry.h"

// Where everything of the table screen stands, computed from the screen size in one place.
// The card slots here are the design positions the table reads when it starts; only the trick
// spots are computed by the table itself.
struct TableLayout {
    int width = 0;
    int height = 0;
    float unit = 1;       // 1 at 1280 x 800; scales panels, buttons and text
    float textScale = 1;  // large print makes every text this much larger
    float tapSize = 44;   // the least width and height of anything a finger must hit
    float margin = 0;
    stage::Vec2 cardSize;
    float handGap = 0;                         // spacing of the user's slots
    float seatStep = 0;                        // spacing of a computer hand's design slots
    std::array<stage::Vec2, 24> cardSlots{};   // design position of card object i
    std::array<stage::Vec2, 4> seatMarkers{};  // "me", "p1", "p2", "p3"
    std::array<stage::Vec2, 4> turnSpots{};    // "w1" .. "w4"
    stage::Vec2 plateSize;                     // a seat's name plate
    stage::Vec2 trumpSpot;
    float suitSize = 0;
    stage::Vec2 scoreSpot;  // the team trick counts, top right
    stage::Vec2 soundSpot;
    stage::Vec2 soundButton;

    // Text and button sizes scale with the screen but never below what stays readable.
    float font(float pxAt1280) const;
    float buttonHeight() const;
};

TableLayout layoutTable(int width, int height, const stage::Display& display = {});
namespace stage {
class Stage;
}
TableLayout layoutTable(const stage::Stage& stage);
