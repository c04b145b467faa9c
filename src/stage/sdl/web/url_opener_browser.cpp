#include <emscripten.h>

#include "stage/sdl/url_opener.h"

namespace stage::sdl {

// A browser may open a new tab only inside the user's gesture (Safari on iPhones allows it
// nowhere else), and the game takes a tap at the touch's start, in a frame step that may come
// before the touch ends or after it. So the tab opens at once when the step runs inside the
// touch's handlers (the page runs one there, see browser.cpp), and otherwise when the touch
// ends, or the key or the button comes up, if that is within a second.
bool openInBrowser(const std::string& address) {
    EM_ASM(
        {
            const address = UTF8ToString($0);
            if (Module.partnersInInput) {
                window.open(address, '_blank');
            } else {
                Module.partnersPendingAddress = address;
                Module.partnersPendingAt = performance.now();
            }
        },
        address.c_str());
    return true;
}

}  // namespace stage::sdl
