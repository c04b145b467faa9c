/*
 * Turns the present state of a stage into a list of readable complaints about its layout. Flat
 * records with whole-pixel rectangles serve the checks of screen edges, finger size, overlap and
 * dialog bounds, while a separate walk over the object tree measures texts, which needs each
 * object's style and box. Both add to the same list, and the stage is only read, so a caller can
 * check, resize and check again.
 */
#include "layout_check.h"

#include <algorithm>
#include <array>

#include "stage/display.h"
#include "stage/layout_report.h"
#include "stage/stage.h"
#include "stage/text_fit.h"

namespace {

using stage::LayoutRecord;

// Rounding to whole pixels may move an edge by one.
constexpr int kSlack = 1;

// Rectangles are x, y, width, height. A tagged button might read "button backBtn [10,20,44,44]";
// without a tag, its quoted text stands in.
std::string name(const LayoutRecord& r) {
    const std::string what = r.tag.empty() ? "'" + r.text + "'" : r.tag;
    return r.kind + " " + what + " [" + std::to_string(r.rect[0]) + "," +
           std::to_string(r.rect[1]) + "," + std::to_string(r.rect[2]) + "," +
           std::to_string(r.rect[3]) + "]" + (r.dialog.empty() ? "" : " in " + r.dialog);
}

// Each edge has its own slack: on a screen starting at 0, a left edge at -1 passes and one at -2
// does not.
bool inside(const std::array<int, 4>& in, const std::array<int, 4>& out) {
    return in[0] >= out[0] - kSlack && in[1] >= out[1] - kSlack &&
           in[0] + in[2] <= out[0] + out[2] + kSlack && in[1] + in[3] <= out[1] + out[3] + kSlack;
}

// The smaller far edge less the larger near edge is the shared length, negative when the two are
// apart. Spans 0 to 50 and 49 to 99 share 1 pixel, which is let go; starting the second at 48
// makes it 2, which counts if the other direction does too.
bool overlap(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    const int w = std::min(a[0] + a[2], b[0] + b[2]) - std::max(a[0], b[0]);
    const int h = std::min(a[1] + a[3], b[1] + b[3]) - std::max(a[1], b[1]);
    return w > kSlack && h > kSlack;
}

bool wordsOrButton(const LayoutRecord& r) {
    return r.kind == "text" || r.kind == "button";
}

// The least text in points, at which a text drawn smaller would be too small to read.
constexpr float kLeastTextPoints = 11;

// An inactive object ends the walk for its whole subtree, while an active one without text still
// has its children checked.
void checkTexts(const stage::StageObject& o, float leastPx, std::vector<std::string>& problems) {
    if (!o.active) {
        return;
    }
    if (!o.text.empty() && o.size.x > 0 && o.size.y > 0 && o.kind() != stage::ObjectKind::Card) {
        const stage::TextFit fit = stage::fitText(o.text, o.textStyle.px, o.textStyle.bold, o.size);
        if (fit.extent.x > o.size.x + kSlack || fit.extent.y > o.size.y + kSlack) {
            problems.push_back("'" + o.text + "' needs " + std::to_string(fit.extent.x) + "x" +
                               std::to_string(fit.extent.y) + " in a box of " +
                               std::to_string(o.size.x) + "x" + std::to_string(o.size.y));
        }
        // Drawn in whole pixels, so a pixel under the least is the least rounded down.
        if (fit.px + kSlack < leastPx) {
            problems.push_back("'" + o.text + "' is drawn at " + std::to_string(fit.px) +
                               " px, under " + std::to_string(leastPx) + " px");
        }
    }
    for (const stage::StageObject* child : o.children()) {
        checkTexts(*child, leastPx, problems);
    }
}

}  // namespace

std::vector<std::string> layoutProblems(const stage::Stage& stage, bool cardsAtRest) {
    const float tapSize = stage::minimumTapSize(stage.display());
    std::vector<std::string> problems;
    const std::vector<LayoutRecord> records = stage::layoutRecords(stage);
    const std::array<int, 4> screen{0, 0, stage.width(), stage.height()};
    // The fraction is dropped because record sides are whole pixels.
    const int tap = static_cast<int>(tapSize);
    // The arguments are turned round on purpose: the screen has to lie inside the panel, so a
    // panel one pixel short at an edge still counts as filling it.
    auto coversScreen = [&](const std::string& dialog) {
        return std::any_of(records.begin(), records.end(), [&](const LayoutRecord& p) {
            return p.kind == "panel" && p.dialog == dialog && inside(screen, p.rect);
        });
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LayoutRecord& r = records[i];
        if (!inside(r.rect, screen)) {
            problems.push_back(name(r) + " runs off the screen");
        }
        if ((r.kind == "button" || r.kind == "card") && std::min(r.rect[2], r.rect[3]) < tap) {
            problems.push_back(name(r) + " is smaller than a finger (" + std::to_string(tap) +
                               " px)");
        }
        // Only buttons outside dialogs are compared, so a dialog's button over the hand is no
        // problem here.
        if (r.kind == "card" && cardsAtRest) {
            for (const LayoutRecord& other : records) {
                if (other.kind == "button" && other.dialog.empty() && overlap(r.rect, other.rect)) {
                    problems.push_back(name(r) + " covers " + name(other));
                }
            }
        }
        if (!wordsOrButton(r)) {
            continue;
        }
        // A record names its dialog by the panel's tag, or by "panel" when the panel has none. If
        // no such panel is found, the check is passed over.
        if (!r.dialog.empty()) {
            const auto own = std::find_if(records.begin(), records.end(), [&](const auto& p) {
                return p.kind == "panel" &&
                       (p.tag == r.dialog || (p.tag.empty() && r.dialog == "panel"));
            });
            if (own != records.end() && !inside(r.rect, own->rect)) {
                problems.push_back(name(r) + " lies outside its dialog");
            }
        }
        // Starting at i + 1 reports a pair once and never compares a record with itself. Two
        // records of the same dialog, or two of the table, must not overlap; one of each may. For
        // two different dialogs, the later record's must fill the screen.
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const LayoutRecord& other = records[j];
            // A dialog may stand over the table, and a screen-filling one over anything.
            const bool dialogOverTable = r.dialog.empty() != other.dialog.empty() ||
                                         (r.dialog != other.dialog && coversScreen(other.dialog));
            if (wordsOrButton(other) && !dialogOverTable && !r.floating && !other.floating &&
                overlap(r.rect, other.rect)) {
                problems.push_back(name(r) + " overlaps " + name(other));
            }
        }
    }
    // The least size grows with density: at 3 pixels a point it is 33 px, so text drawn at 32
    // passes and at 31 is reported.
    checkTexts(stage.root(), kLeastTextPoints * stage.display().pixelRatio, problems);
    return problems;
}
