#pragma once

// Every duration of the table, in seconds of game time.
namespace timing {

inline constexpr float dealStep = 0.05f;  // between two cards of the deal
inline constexpr float dealGlide = 0.1f;  // a dealt card's flight to its slot
inline constexpr float popupLife = 1.0f;  // a floating text rises and fades

inline constexpr float computerThinks = 1.0f;     // before a computer seat's trump decision
inline constexpr float computerPlays = 1.0f;      // before a computer seat's card
inline constexpr float computerTakeUp = 0.9f;     // the turned card into a computer dealer's hand
inline constexpr float userTakeUp = 0.5f;         // the turned card into the user's hand
inline constexpr float discardGlide = 0.5f;       // a given-up card onto the undealt pile
inline constexpr float computerCardGlide = 0.5f;  // a computer seat's card to its trick spot
inline constexpr float trickOnShow = 2.0f;        // a full trick before it is collected
inline constexpr float userCardGlide = 0.1f;      // the user's card to its trick spot
inline constexpr float trickCollected = 0.1f;     // a trick to the winner's side
inline constexpr float partnerLeaves = 0.3f;      // the partner's cards when the user goes alone
inline constexpr float refusalShake = 0.35f;      // a card the user may not play shakes
// The user's only card, or only legal card, when it plays itself: the pause a computer seat
// takes before its card.
inline constexpr float forcedCardPause = computerPlays;
// With Reduce motion, the longest glide still shown as one; a longer one fades out where the
// card was and in where it goes, in the same time, so that play keeps its pace.
inline constexpr float calmGlideLimit = 0.1f;
// Vibrations: a card refused, and the user's turn come after a wait of at least turnAfterWait
// since the user's last answer.
inline constexpr float refusalBuzz = 0.06f;
inline constexpr float turnBuzz = 0.03f;
inline constexpr float turnAfterWait = 1.0f;

// The device's own time, not the game's: what a frame of a window or a page may spend working
// out the Strong seats' answers (and the hint), so that a phone's frame stays short while a
// seat decides.
inline constexpr double thinkingPerFrame = 0.008;

// How fast the table plays, as the player set it: every wait and glide above is divided by the
// speed, so that 2 plays twice as fast. 1 is the game's own pace.
struct Pace {
    float speed = 1;
    float operator()(float seconds) const { return seconds / speed; }
};

}  // namespace timing
