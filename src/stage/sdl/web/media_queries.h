#pragma once

// What the page's browser says of its user's wishes, through CSS media queries. Only the
// browser's entry point asks.
namespace stage::sdl::browser {

// prefers-reduced-motion: reduce.
bool prefersReducedMotion();
// prefers-color-scheme: dark.
bool prefersDarkColours();

}  // namespace stage::sdl::browser
