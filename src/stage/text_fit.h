#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace stage {

// How a text is drawn in its box: at its own size when it fits; else shrunk, to no less than
// 70 % of it; else broken into lines at spaces (at the largest size from there down to 70 %
// that lets the lines fit). A single word too long for the box even so still runs past it,
// which the layout checks then report.
struct TextFit {
    float px = 0;                    // the glyph height drawn, whole pixels
    std::vector<std::string> lines;  // at least one
    Vec2 extent;                     // the width of the widest line, and the lines' height
};

inline constexpr float kLeastTextShrink = 0.7f;

// The width of one line of text as the game's font draws it, never less than the real width:
// the advance widths of the font's glyphs, plus what hinting adds at small sizes.
float textWidth(std::string_view line, float px, bool bold);
// The height of one line, from the top of the tallest glyph to the bottom of the lowest.
float lineHeight(float px);
// A box side of zero or less does not constrain the text.
TextFit fitText(const std::string& text, float px, bool bold, Vec2 box);
// The text broken at spaces into lines no wider than `width` at its own size, never shrunk:
// for a text that must stay readable, whose box is then made as high as its lines.
std::string breakToWidth(const std::string& text, float px, bool bold, float width);

}  // namespace stage
