/*
 * Evaluates two CSS media queries in the page through inline JavaScript, afresh at each call, so a
 * changed setting shows at the next one.
 */
#include "stage/sdl/web/media_queries.h"

#include <emscripten.h>

namespace stage::sdl::browser {

// Without matchMedia the script yields 0, so the answer is false.
bool prefersReducedMotion() {
    return EM_ASM_INT({
               return window.matchMedia &&
                              window.matchMedia('(prefers-reduced-motion: reduce)').matches
                          ? 1
                          : 0;
           }) != 0;
}

bool prefersDarkColours() {
    return EM_ASM_INT({
               return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches
                          ? 1
                          : 0;
           }) != 0;
}

}  // namespace stage::sdl::browser
