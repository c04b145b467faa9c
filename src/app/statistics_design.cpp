#include "app/statistics_design.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/designer.h"
#include "shell/statistics_controller.h"

namespace {

using namespace design;

std::string of(int part, int whole) {
    return std::to_string(part) + " of " + std::to_string(whole);
}

struct Row {
    const char* tag;
    const char* name;
    std::function<std::string(const Statistics&)> value;
};

const std::array<Row, 11>& rows() {
    static const std::array<Row, 11> kRows = {{
        {"played", "Games played", [](const Statistics& s) { return std::to_string(s.played); }},
        {"won", "Won", [](const Statistics& s) { return std::to_string(s.won); }},
        {"lost", "Lost", [](const Statistics& s) { return std::to_string(s.lost); }},
        {"drawn", "Drawn", [](const Statistics& s) { return std::to_string(s.drawn); }},
        {"winRate", "Win rate",
         [](const Statistics& s) {
             return s.played > 0 ? std::to_string(s.winRate()) + "%" : std::string("\u2013");
         }},
        {"currentStreak", "Current winning streak",
         [](const Statistics& s) { return std::to_string(s.currentStreak); }},
        {"longestStreak", "Longest winning streak",
         [](const Statistics& s) { return std::to_string(s.longestStreak); }},
        {"handsWeMade", "Hands made when your team made trump",
         [](const Statistics& s) { return of(s.handsWeMadeWon, s.handsWeMade); }},
        {"handsTheyMade", "Hands the other team's makers lost",
         [](const Statistics& s) { return of(s.handsTheyMadeLost, s.handsTheyMade); }},
        {"handsAlone", "Hands you played alone",
         [](const Statistics& s) { return std::to_string(s.handsAlone); }},
        {"handsAloneSwept", "... of them with all five tricks",
         [](const Statistics& s) { return std::to_string(s.handsAloneSwept); }},
    }};
    return kRows;
}

void buildResetQuestion(Designer& d, StatisticsController& statistics) {
    const TableLayout& l = d.layout();
    stage::Stage& stage = d.stage();
    StageObject& dark = stage.create(ObjectKind::Panel, "darkPanel");
    dark.sprite = {SpriteKind::Rounded, 0};
    dark.color = {0, 0, 0, 150};
    dark.size = {static_cast<float>(l.width), static_cast<float>(l.height)};
    dark.blocksTaps = true;
    dark.setPosition(kDarkParked);

    StageObject& question =
        d.panel("resetPanel", stage.root(), {560, 300}, "Reset the statistics?");
    d.label("", question, "Every count goes back to zero.", {0, d.u(30)},
            {question.size.x, d.u(40)}, 22, kSoftWhite);
    d.button("", question, "Reset", {-d.u(120), -d.u(70)}, 210, kButtonColour,
             [&statistics] { statistics.reset(); });
    d.button("", question, "Keep", {d.u(120), -d.u(70)}, 210, kQuietButtonColour,
             [&statistics] { statistics.keep(); });
}

}  // namespace

void buildStatisticsScreen(stage::Stage& stage, StatisticsController& statistics) {
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    d.label("", stage.root(), "Statistics", {}, {w, l.font(48) * 1.3f}, 48, kWhite, true)
        .setPosition({w / 2, h - l.margin - l.font(48)});

    const float top = h - 2 * l.margin - l.font(48) * 2;
    const float bottom = 2 * l.margin + l.buttonHeight();
    const auto count = static_cast<float>(rows().size());
    const float rowStep = std::min(l.font(26) * 1.55f, (top - bottom) / (count + 0.8f));
    StageObject& panel = stage.create(ObjectKind::Picture, "statisticsPanel");
    panel.sprite = {SpriteKind::Rounded, 0};
    panel.color = kPanelColour;
    // As wide as its texts need, which never shrink below a readable size, and no wider than
    // the screen.
    const float textScale = l.font(26) / 26;
    panel.size = {std::min(w - 2 * l.margin, 900 * textScale), rowStep * (count + 0.8f)};
    panel.radius = 18 * l.unit;
    panel.setPosition({w / 2, (top + bottom) / 2});

    const float inset = std::max(8.0f, 24 * l.unit);
    const float valueWidth = 0.22f * panel.size.x;
    const float nameWidth = panel.size.x - 2 * inset - valueWidth;
    std::vector<std::pair<const Row*, StageObject*>> values;
    float y = panel.size.y / 2 - rowStep * 0.9f;
    for (const Row& row : rows()) {
        d.label("", panel, row.name, {-panel.size.x / 2 + inset + nameWidth / 2, y},
                {nameWidth, rowStep}, 26, kSoftWhite, false, stage::TextAlign::Left);
        StageObject& value =
            d.label(row.tag, panel, "", {panel.size.x / 2 - inset - valueWidth / 2, y},
                    {valueWidth, rowStep}, 26, kWhite, true, stage::TextAlign::Right);
        values.emplace_back(&row, &value);
        y -= rowStep;
    }
    statistics.changed = [&statistics, values] {
        for (const auto& [row, value] : values) {
            value->text = row->value(statistics.statistics());
        }
    };
    statistics.changed();

    const float buttonsY = l.margin + l.buttonHeight() / 2;
    d.button("backBtn", stage.root(), "Back", {}, 220, kQuietButtonColour, [&statistics] {
         statistics.back();
     }).setPosition({w / 2 - 140 * l.unit, buttonsY});
    d.button("resetBtn", stage.root(), "Reset", {}, 220, kQuietButtonColour, [&statistics] {
         statistics.askReset();
     }).setPosition({w / 2 + 140 * l.unit, buttonsY});

    buildResetQuestion(d, statistics);
}
