#include "app/help_design.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/designer.h"
#include "app/help_text.h"
#include "shell/help.h"
#include "stage/text_fit.h"

void buildHelpScreen(stage::Stage& stage, HelpBehaviourScript& help,
                     const rules::Variant& tableRules) {
    using namespace design;
    using stage::lineHeight;
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    screen.heading("How to play", screen.headingY());

    // The rules scroll inside a rounded panel between the heading and the buttons.
    const float top = screen.bodyTop();
    const float bottom = screen.bodyBottom();
    StageObject& view = stage.create(ObjectKind::ScrollView, "scrollBG");
    view.sprite = {SpriteKind::Rounded, 0};
    view.color = kPanelColour;
    view.size = {std::min(w - 2 * l.margin, 900 * l.unit), top - bottom};
    view.radius = 18 * l.unit;
    view.setPosition({w / 2, (top + bottom) / 2});

    StageObject& content = stage.create(ObjectKind::Empty, "helpText", &view);
    const float inset = 24 * l.unit;
    const float width = view.size.x - 2 * inset;
    float y = -inset;
    const std::string rulesText = tableRulesText(tableRules);
    std::vector<HelpSection> sections(kHelpSections.begin(), kHelpSections.end());
    sections.push_back({"This table's rules", rulesText.c_str()});
    for (const HelpSection& section : sections) {
        // Each text as tall as its lines, broken to the width of the view where they must be.
        const float headingPx = l.font(28);
        const float headingHeight =
            stage::fitText(section.heading, headingPx, true, {width, 0}).extent.y * 1.2f;
        StageObject& heading = d.label("", content, section.heading, {}, {width, headingHeight}, 28,
                                       kButtonColour, true, stage::TextAlign::Left);
        heading.setLocalPosition({0, y - heading.size.y / 2});
        y -= heading.size.y;
        const float bodyPx = l.font(24);
        const float bodyHeight = stage::fitText(section.text, bodyPx, false, {width, 0}).extent.y;
        StageObject& body = d.label("", content, section.text, {}, {width, bodyHeight}, 24,
                                    kSoftWhite, false, stage::TextAlign::Left);
        body.setLocalPosition({0, y - body.size.y / 2});
        y -= body.size.y + lineHeight(bodyPx);
    }
    view.contentHeight = -y;

    const float buttonsY = l.margin + l.buttonHeight() / 2;
    StageObject& back = d.button("backBtn", stage.root(), "Back", {}, 220, kQuietButtonColour,
                                 [&help] { help.triggerButton(); });
    StageObject& guide = d.button("guideBtn", stage.root(), "Full guide", {}, 220, kButtonColour,
                                  [&help] { help.OpenURL(); });
    widenToWords(back);
    widenToWords(guide);
    placeSideBySide(back, guide, buttonsY, l);

    // Shown over the rules when no browser opens: the address, to open by hand.
    // Opaque and lighter than the rules' panel, so that it stands out and nothing shows through.
    // Room for the title and eight lines of text, however small the screen makes the fonts.
    const float noteText = 8 * l.font(22) * 1.3f;
    const float noteHeight = 2.5f * l.font(34) + noteText;
    StageObject& note =
        d.panel("guideNote", stage.root(), {820, noteHeight / l.unit}, "Full guide");
    note.size.x = view.size.x * 0.9f;
    note.color = {44, 58, 78, 255};
    d.label("guideNoteText", note, "", {0, noteHeight / 2 - 2 * l.font(34) - noteText / 2},
            {note.size.x * 0.9f, noteText}, 22, kSoftWhite);
}
