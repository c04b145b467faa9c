/*
 * Writes one colour into the page's inline styles and its theme-color tag, if it has one.
 */
#include "stage/sdl/web/page_colour.h"

#include <emscripten.h>

namespace stage::sdl::browser {

void setPageColour(Color colour) {
    // Red 10, green 80, blue 40 become 'rgb(10 80 40)'.
    EM_ASM(
        {
            const colour = 'rgb(' + $0 + ' ' + $1 + ' ' + $2 + ')';
            document.documentElement.style.background = colour;
            document.body.style.background = colour;
            const theme = document.querySelector('meta[name="theme-color"]');
            if (theme) {
                theme.setAttribute('content', colour);
            }
        },
        colour.r, colour.g, colour.b);
}

}  // namespace stage::sdl::browser
