#pragma once

// Every duration of the table, in seconds of game time.
namespace timing {

inline constexpr float dealStep = 0.05f;  // between two cards of the deal
inline constexpr float dealGlide = 0.1f;  // a dealt card's flight to its slot
inline constexpr float popupLife = 1.0f;  // a floating text rises and fades

}  // namespace timing
