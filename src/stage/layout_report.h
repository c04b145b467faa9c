#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace stage {

class Stage;

// One visible object as it is drawn: what the layout checks read and --layout-report writes.
struct LayoutRecord {
    std::string tag;
    std::string kind;           // text, button, card, panel or picture
    std::array<int, 4> rect{};  // x, y, width, height in screen pixels from the top-left corner
    std::string text;           // what a text or a button shows; empty otherwise
    std::string dialog;         // the dialog panel it belongs to; empty for the screen itself
    // Rises and fades away by itself (a word popping up over a seat); not written.
    bool floating = false;
    bool opaquePanel = false;  // a panel nothing beneath shows through; not written
};

// Every object drawn now, in drawing order. The rectangle is what is drawn: a label's lines
// as they fit its box, a scaled card at its scale, the part of a scrolling text in its view.
// Objects that are hidden, wholly transparent, wholly off screen or wholly under an opaque
// dialog drawn later are not seen and not listed.
std::vector<LayoutRecord> layoutRecords(const Stage& stage);
// {"tag":"p1","kind":"text","rect":[x,y,w,h],"text":"Left","dialog":""}
std::string toJsonLine(const LayoutRecord& record);
// Every record, one line each.
void writeLayoutReport(const Stage& stage, std::ostream& out);

}  // namespace stage
