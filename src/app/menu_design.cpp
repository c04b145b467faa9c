#include "app/menu_design.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/designer.h"
#include "app/menu.h"
#include "stage/text_fit.h"

using namespace design;

namespace {

// Play with a game kept in progress asks first.
void buildNewGameQuestion(Designer& d, MenuBehaviourScript& menu) {
    stage::Stage& stage = d.stage();
    d.veil();

    Designer q = d.forDialog({560, 300});
    StageObject& question = q.panel("newGamePanel", stage.root(), {560, 300}, "Start a new game?");
    q.label("", question, "The game in progress will be lost.", {0, q.u(30)},
            {question.size.x - q.ux(40), q.u(60)}, 22, kSoftWhite);
    using Menu = MenuBehaviourScript;
    q.button("newGameBtn", question, "New game", {-q.ux(120), -q.u(70)}, 210, kButtonColour,
             [&menu] { menu.triggerButton(Menu::kNewGame); });
    q.button("cancelNewGameBtn", question, "Cancel", {q.ux(120), -q.u(70)}, 210, kQuietButtonColour,
             [&menu] { menu.triggerButton(Menu::kKeepGame); });
}

}  // namespace

void buildMenuScreen(stage::Stage& stage, MenuBehaviourScript& menu,
                     const std::string& keepingTrouble) {
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    // From the top down: the title, the line under it, then the buttons, each clear of the
    // one above however large the print.
    const float titleHeight = l.font(110) * 1.3f;
    const float titleDrawn = stage::lineHeight(l.font(110));
    const float titleY = std::min(h * 0.7f, h - l.margin - titleDrawn / 2);
    d.label("title", stage.root(), "Partners", {}, {w - 2 * l.margin, titleHeight}, 110, kWhite,
            true)
        .setPosition({w / 2, titleY});
    const std::string line = "You and your partner against the table";
    // On a narrow screen the line takes two.
    const float lineDrawn = stage::fitText(line, l.font(30), false, {w - 2 * l.margin, 0}).extent.y;
    const float lineHeight = std::max(l.font(30) * 1.4f, lineDrawn);
    const float lineY = std::min(h * 0.58f, titleY - titleDrawn / 2 - lineDrawn / 2);
    d.label("", stage.root(), line, {}, {w - 2 * l.margin, lineHeight}, 30, kSoftWhite)
        .setPosition({w / 2, lineY});

    // The buttons stand in one column, Play first, below the line; in two columns where the
    // screen is too low for one.
    const float step = l.buttonHeight() * 1.3f;
    const float firstY = std::min(h * 0.46f, lineY - lineDrawn / 2 - step / 2);
    const bool twoColumns = firstY - 3 * step - l.buttonHeight() / 2 < l.margin;
    const float columnWidth = std::min(l.buttonWidth(320), (w - 3 * l.margin) / 2);
    struct Entry {
        const char* tag;
        const char* text;
        Color colour;
        int button;
    };
    using Menu = MenuBehaviourScript;
    std::vector<Entry> entries;
    // A kept game: Continue comes first, and Play beside it is the quieter choice.
    if (menu.savedGame()) {
        entries.push_back({"continueBtn", "Continue", kButtonColour, Menu::kContinue});
    }
    entries.push_back(
        {"playBtn", "Play", menu.savedGame() ? kQuietButtonColour : kButtonColour, Menu::kPlay});
    entries.push_back({"helpBtn", "How to play", kQuietButtonColour, Menu::kHelp});
    entries.push_back({"settingsBtn", "Settings", kQuietButtonColour, Menu::kSettings});
    entries.push_back({"statisticsBtn", "Statistics", kQuietButtonColour, Menu::kStatistics});
    std::vector<StageObject*> buttons;
    for (const Entry& e : entries) {
        const int number = e.button;
        buttons.push_back(&d.button(e.tag, stage.root(), e.text, {}, 320, e.colour,
                                    [&menu, number] { menu.triggerButton(number); }));
    }
    if (twoColumns) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            StageObject& b = *buttons[i];
            b.size.x = columnWidth;
            const float x = w / 2 + (i % 2 == 0 ? -1.0f : 1.0f) * (columnWidth + l.margin) / 2;
            b.setPosition({x, firstY - static_cast<float>(i / 2) * step});
        }
    } else {
        // Continue and Play share the first row.
        std::size_t i = 0;
        if (menu.savedGame()) {
            placeSideBySide(*buttons[0], *buttons[1], firstY, l);
            i = 2;
        }
        for (int row = menu.savedGame() ? 1 : 0; i < buttons.size(); ++i, ++row) {
            buttons[i]->setPosition({w / 2, firstY - static_cast<float>(row) * step});
        }
    }
    if (!keepingTrouble.empty()) {
        // At the foot, below the last button, in the space the column leaves there.
        const float noteWidth = w - 2 * l.margin;
        // Broken into lines at its own size, so that it never shrinks to fit one.
        const std::string note = stage::breakToWidth(keepingTrouble, l.font(22), false, noteWidth);
        const float noteDrawn = stage::fitText(note, l.font(22), false, {}).extent.y;
        const float lowest = buttons.back()->position().y - l.buttonHeight() / 2;
        const float noteHeight =
            std::max(noteDrawn, std::min(lowest - l.margin / 2, noteDrawn * 2));
        d.label("keepNote", stage.root(), note, {}, {noteWidth, noteHeight}, 22, kSoftWhite)
            .setPosition({w / 2, std::max(l.margin / 2, lowest - l.margin / 2 - noteHeight) +
                                     noteHeight / 2});
    }
    if (menu.savedGame()) {
        buildNewGameQuestion(d, menu);
    }
}
