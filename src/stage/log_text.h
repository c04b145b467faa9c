#pragma once

#include <string>
#include <string_view>

namespace stage {

// The line as it may go into a log: control characters written as escapes (\n, \t, \x1b, ...),
// so that text from outside, such as an address, cannot start a line of its own or move the
// terminal's cursor. A backslash is doubled, so that an escape cannot be forged either.
std::string logText(std::string_view line);

}  // namespace stage
