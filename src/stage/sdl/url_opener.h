#pragma once

#include <string>

namespace stage::sdl {

// Opens the address in the system's browser (in the browser build, a new tab). False when it
// surely cannot; true when it opened or will open. Which of the two is built is the build's
// choice of file.
bool openInBrowser(const std::string& address);

}  // namespace stage::sdl
