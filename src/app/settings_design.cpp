#include "app/settings_design.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/designer.h"
#include "app/settings_controller.h"
#include "stage/text_fit.h"

namespace {

using namespace design;

// Bright when on or chosen, quiet otherwise.
void light(StageObject& button, bool on) {
    button.color = on ? kButtonColour : kQuietButtonColour;
    button.textStyle.color = on ? kButtonText : kWhite;
}

// A row as made, for showing its setting after each change.
struct MadeRow {
    const SettingRow* row;
    StageObject* name;
    std::vector<StageObject*> buttons;  // one for each option, or the one switch
    // Its words as shown, each broken into lines where they stand on a line of their own.
    std::string words;
    std::string wordsWhileSilent;
};

// The room a row's words take on one line, whichever of them it shows.
float nameWidth(const SettingRow& row, float px) {
    float width = stage::textWidth(row.name, px, false);
    if (!row.nameWhileSilent.empty()) {
        width = std::max(width, stage::textWidth(row.nameWhileSilent, px, false));
    }
    return width;
}

// The height of a row's words broken to `width` at their own size, whichever of them it shows.
float nameHeight(const SettingRow& row, float px, float width) {
    auto height = [&](const std::string& words) {
        return stage::fitText(stage::breakToWidth(words, px, false, width), px, false, {}).extent.y;
    };
    return row.nameWhileSilent.empty() ? height(row.name)
                                       : std::max(height(row.name), height(row.nameWhileSilent));
}

}  // namespace

void buildSettingsScreen(stage::Stage& stage, SettingsController& settings,
                         std::span<const SettingRow> rows) {
    PlainScreen screen(stage);
    const TableLayout& l = screen.layout;
    Designer& d = screen.designer;
    const float w = screen.width;
    const float h = screen.height;
    const std::size_t count = rows.size();

    // The rows stand in a rounded panel between the heading and the back button, each with its
    // words on the left and its buttons on the right. The panel is as wide as its texts need,
    // which never shrink below a readable size, and no wider than the screen.
    const float textScale = l.font(26) / 26;
    const float panelWidth = std::min(w - 2 * l.margin, 900 * textScale);
    const float inset = std::max(8.0f * l.point, 24 * l.unit);
    const float gap = std::max(4.0f * l.point, 12 * l.unit);
    const float inner = panelWidth - 2 * inset;
    const float namePx = l.font(26);
    const float buttonHeight = l.buttonHeight();
    // The aces are a button high, so that a row with them is no taller than the others.
    const Vec2 card{buttonHeight / 1.4f, buttonHeight};
    const float acesWidth = 4 * card.x + 3 * gap / 2;

    // Across, row by row: how wide its buttons are, and whether its words fit beside them at
    // their own size or take a line of their own above them (reflowed, not shrunk).
    std::vector<float> buttonWidth(count);
    std::vector<float> controlsWidth(count);
    std::vector<float> nameLine(count);  // the height of that line; 0 beside the buttons
    float nameLines = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SettingRow& row = rows[i];
        const auto buttons =
            static_cast<float>(row.control == SettingRow::Control::Switch ? 1 : row.options.size());
        // A choice shares the panel's width among its buttons where it must, never making one
        // narrower than a finger.
        // A choice's buttons are as wide as their longest word needs (at least the usual width),
        // sharing the panel's width where they must.
        float words = 0;
        for (const SettingOption& option : row.options) {
            words = std::max(words, stage::textWidth(option.label, l.font(26), true) + 2 * gap);
        }
        buttonWidth[i] =
            row.control == SettingRow::Control::Switch
                ? l.buttonWidth(150)
                : std::max(l.tapSize, std::min(std::max(l.buttonWidth(110), words),
                                               (inner - (buttons - 1) * gap) / buttons));
        controlsWidth[i] = buttons * buttonWidth[i] + (buttons - 1) * gap;
        if (row.showsAces) {
            controlsWidth[i] += acesWidth + gap;
        }
        if (nameWidth(row, namePx) + gap + controlsWidth[i] > inner) {
            nameLine[i] = std::max(namePx * 1.4f, nameHeight(row, namePx, inner) * 1.1f);
            nameLines += nameLine[i];
        }
    }

    // Down: a row is a little more than a button high, up to 1.4 button heights where the
    // screen has room, with a fifth of a row above the first and below the last. Where the
    // screen is too low for that, the back button moves up beside the heading; where even that
    // is not room enough, the rows scroll.
    const float leastStep = buttonHeight * 1.15f;
    const float mostStep = buttonHeight * 1.4f;
    const auto rowCount = static_cast<float>(count);
    auto heightAt = [&](float step) { return step * (rowCount + 0.4f) + nameLines; };
    float top = screen.bodyTop();
    float bottom = screen.bodyBottom();
    const bool backOnTop = heightAt(leastStep) > top - bottom;
    const float headingY = backOnTop ? h - l.margin - buttonHeight / 2 : screen.headingY();
    if (backOnTop) {
        top = h - 2 * l.margin - std::max(buttonHeight, l.font(48) * 1.3f);
        bottom = l.margin;
    }
    const float room = top - bottom;
    const float step = std::clamp((room - nameLines) / (rowCount + 0.4f), leastStep, mostStep);
    const float pad = 0.2f * step;
    std::vector<float> rowTop(count + 1);  // down from the top of the rows
    rowTop[0] = pad;
    for (std::size_t i = 0; i < count; ++i) {
        rowTop[i + 1] = rowTop[i] + nameLine[i] + step;
    }
    const float contentHeight = rowTop[count] + pad;
    // A view that scrolls ends where a row ends, so that no row is shown cut in two.
    float viewHeight = contentHeight;
    if (contentHeight > room) {
        std::size_t whole = 1;
        while (whole < count && rowTop[whole + 1] <= room) {
            ++whole;
        }
        viewHeight = rowTop[whole];
    }

    screen.heading("Settings", headingY);
    StageObject& panel = stage.create(ObjectKind::ScrollView, "settingsPanel");
    panel.sprite = {SpriteKind::Rounded, 0};
    panel.color = kPanelColour;
    panel.size = {panelWidth, viewHeight};
    panel.radius = 18 * l.unit;
    panel.contentHeight = contentHeight;
    panel.setPosition({w / 2, (top + bottom) / 2});
    StageObject& content = stage.create(ObjectKind::Empty, "settingsRows", &panel);

    // The same objects in the same order at every size, so that a resize replays each tap on
    // the same button.
    const float left = -panelWidth / 2 + inset;
    const float right = panelWidth / 2 - inset;
    std::vector<MadeRow> made;
    for (std::size_t i = 0; i < count; ++i) {
        const SettingRow& row = rows[i];
        const float y = -(rowTop[i] + nameLine[i] + step / 2);
        const float controlsLeft = right - controlsWidth[i];
        MadeRow m{&row, nullptr, {}, row.name, row.nameWhileSilent};
        if (nameLine[i] > 0) {
            // Broken into lines, so that the words keep their size rather than shrink to one.
            m.words = stage::breakToWidth(row.name, namePx, false, inner);
            m.wordsWhileSilent = stage::breakToWidth(row.nameWhileSilent, namePx, false, inner);
            m.name = &d.label(row.tag + "Name", content, m.words,
                              {left + inner / 2, -(rowTop[i] + nameLine[i] / 2)},
                              {inner, nameLine[i]}, 26, kWhite, false, stage::TextAlign::Left);
        } else {
            const float width = controlsLeft - gap - left;
            m.name = &d.label(row.tag + "Name", content, row.name, {left + width / 2, y},
                              {width, namePx * 1.4f}, 26, kWhite, false, stage::TextAlign::Left);
        }
        float x = controlsLeft;
        if (row.showsAces) {
            // In the colours the cards will have, clubs to spades.
            for (int suit = 0; suit < 4; ++suit) {
                d.picture("", content, {SpriteKind::CardFace, suit * 6 + 1}, {}, card)
                    .setLocalPosition({x + card.x / 2, y});
                x += card.x + gap / 2;
            }
            x += gap - gap / 2;
        }
        const std::size_t buttons =
            row.control == SettingRow::Control::Switch ? 1 : row.options.size();
        for (std::size_t k = 0; k < buttons; ++k) {
            auto tap =
                row.control == SettingRow::Control::Switch
                    ? std::function<void()>([&settings, &row] { settings.turnOver(row); })
                    : std::function<void()>([&settings, &row, k] { settings.choose(row, k); });
            StageObject& b = d.button(row.buttonTag(k), content, row.options[k].label, {}, 110,
                                      kQuietButtonColour, std::move(tap));
            b.size.x = buttonWidth[i];
            b.setLocalPosition({x + b.size.x / 2, y});
            x += b.size.x + gap;
            m.buttons.push_back(&b);
        }
        made.push_back(std::move(m));
    }
    stage.setScrollPosition(panel, 1);

    // Where the rows scroll, a bar in the panel's right margin shows how much of them is in
    // view and where, so that the rows out of view are not taken for none.
    StageObject& bar =
        d.picture("settingsScrollBar", panel, {SpriteKind::Rounded, 0}, {},
                  {std::max(3.0f, inset / 4), viewHeight * viewHeight / contentHeight},
                  {kSoftWhite.r, kSoftWhite.g, kSoftWhite.b, 110});
    bar.radius = bar.size.x / 2;
    bar.active = contentHeight > viewHeight;
    settings.everyFrame = [&panel, &bar, inset] {
        const float travel = panel.size.y - bar.size.y;
        bar.setLocalPosition(
            {panel.size.x / 2 - inset / 2,
             panel.size.y / 2 - bar.size.y / 2 - (1 - panel.scrollPosition) * travel});
    };
    settings.everyFrame();

    settings.changed = [&stage, &settings, made] {
        const PlayerSettings& s = settings.settings();
        for (const MadeRow& m : made) {
            const std::size_t chosen = m.row->chosen(s);
            if (m.row->control == SettingRow::Control::Switch) {
                light(*m.buttons[0], chosen == 1);
                m.buttons[0]->text = m.row->options[chosen].label;
            } else {
                for (std::size_t k = 0; k < m.buttons.size(); ++k) {
                    light(*m.buttons[k], k == chosen);
                }
            }
            m.name->text = !stage.soundAudible() && !m.row->nameWhileSilent.empty()
                               ? m.wordsWhileSilent
                               : m.words;
        }
    };
    settings.changed();

    StageObject& back = d.button("backBtn", stage.root(), "Back", {}, 220, kQuietButtonColour,
                                 [&settings] { settings.back(); });
    if (backOnTop) {
        // The heading's box is the screen's width, but its word stands in the middle.
        back.size.x = std::min(
            back.size.x,
            w / 2 - l.margin - stage::textWidth("Settings", l.font(48), true) / 2 - l.margin);
        back.setPosition({l.margin + back.size.x / 2, headingY});
    } else {
        back.setPosition({w / 2, l.margin + l.buttonHeight() / 2});
    }
}
