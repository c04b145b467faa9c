#pragma once

#include <functional>
#include <string>
#include <vector>

// The page's layer for a screen reader, beside the canvas: a real button for each thing that
// may be chosen now, and a live region that says what happens. Nothing of it exists until the
// page's "Play with a screen reader" link (the page's first element) is first focused or
// followed, so that the canvas game is unchanged without one. Only the browser's entry point
// uses this.
namespace stage::sdl::browser {

struct AccessibleButton {
    std::string name;  // what the button says: "Play the jack of hearts"
};

// Puts the link to work: `asked` runs once, when the layer has been built, and `chosen` with
// the index (into the buttons last shown) of a button the reader pressed. The frame step that
// answers the press follows at once.
void offerAccessibleLayer(std::function<void()> asked, std::function<void(std::size_t)> chosen);

// The layer's buttons, in focus order. A button keeps its element while its place in the list
// stays, so that the reader's focus stays where it was.
void showAccessibleButtons(const std::vector<AccessibleButton>& buttons);

// A heading or a paragraph of the text the screen is there to be read for (the help's rules).
struct AccessibleParagraph {
    bool heading;
    std::string text;
};

// The layer's text, after its buttons: headings and paragraphs in their order, or none.
void showAccessibleText(const std::vector<AccessibleParagraph>& paragraphs);

// One line for the live region, said when the reader is next quiet.
void announce(const std::string& line);

}  // namespace stage::sdl::browser
