#pragma once

// The screen name that enters the table with the kept game, brought back to its moment,
// rather than with a new one.
inline constexpr const char* kContinueScreen = "Continue";
