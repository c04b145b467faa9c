/*
 * Lays out the Statistics screen once and leaves one function, `changed`, to fill in its texts.
 * The row names are broken into lines first, because their number gives the height the rows need.
 * The table bar then takes its share of the body, and the rows are fitted into what is left. The
 * buttons call the controller, which runs `changed` again after another table or a reset, so new
 * counts rebuild no object.
 */
#include "app/statistics_design.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/designer.h"
#include "app/statistics_controller.h"
#include "stage/text_fit.h"
#include "words/words.h"

namespace {

using namespace design;

std::string of(int part, int whole) {
    return std::to_string(part) + " of " + std::to_string(whole);
}

// One row of the panel: the tag its value label carries, the name shown, and how the value's text
// comes from the counts.
struct Row {
    const char* tag;
    const char* name;
    std::function<std::string(const Statistics&)> value;
};

// Made once and kept for the program's run, so the pointers to its rows that `changed` holds stay
// good after the screen is built.
const std::array<Row, 11>& rows() {
    static const std::array<Row, 11> kRows = {{
        {"played", "Games played", [](const Statistics& s) { return std::to_string(s.played); }},
        {"won", "Won", [](const Statistics& s) { return std::to_string(s.won); }},
        {"lost", "Lost", [](const Statistics& s) { return std::to_string(s.lost); }},
        {"drawn", "Drawn", [](const Statistics& s) { return std::to_string(s.drawn); }},
        {"winRate", "Win rate",
         [](const Statistics& s) {
             // With no game played there is no rate to give, so a dash stands in place of the
             // percentage.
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
    stage::Stage& stage = d.stage();
    d.veil();

    Designer q = d.forDialog({560, 300});
    StageObject& question = q.panel("resetPanel", stage.root(), {560, 300}, words::kResetTableAsks);
    q.label("", question, words::kResetTableSays, {0, q.u(25)},
            {question.size.x - q.ux(40), q.u(90)}, 22, kSoftWhite);
    q.button("resetYesBtn", question, "Reset", {-q.ux(120), -q.u(70)}, 210, kButtonColour,
             [&statistics] { statistics.reset(); });
    q.button("keepBtn", question, "Keep", {q.ux(120), -q.u(70)}, 210, kQuietButtonColour,
             [&statistics] { statistics.keep(); });
}

// Which table the counts are for, `width` across, between the buttons to the others when there
// are others: under the heading where the rows still have `rowsNeed` below it, else in the
// heading's place, the screen being too short for both. Lowers `top`, the top of the rows, below
// it; returns the table's name, its text still to be set.
StageObject& buildTableBar(PlainScreen& screen, StatisticsController& statistics, float width,
                           float rowsNeed, float& top) {
    const TableLayout& l = screen.layout;
    Designer& d = screen.designer;
    stage::Stage& stage = d.stage();
    const bool others = statistics.tables().size() > 1;
    const float arrowSide = l.buttonHeight();
    const float gap = l.margin;
    const float nameWidth = width - (others ? 2 * (arrowSide + gap) : 0);
    // Room is kept for the longest name among all the tables, not just the one shown, so stepping
    // to another moves nothing. A name broken once holds one line break and counts as 2 lines.
    float longest = 0;
    for (const TableChoice& table : statistics.tables()) {
        const std::string name = stage::breakToWidth(tableName(table), l.font(22), true, nameWidth);
        longest =
            std::max(longest, static_cast<float>(std::count(name.begin(), name.end(), '\n') + 1));
    }
    const float barHeight = std::max(arrowSide, longest * stage::lineHeight(l.font(22)) * 1.15f);
    float barY = 0;
    // The heading stays only if the rows still fit below the bar: a body 600 high with a bar of 60
    // and a gap of 20 leaves 520, enough for rows needing 500 but not 540.
    if (top - screen.bodyBottom() - barHeight - gap >= rowsNeed) {
        screen.heading("Statistics", screen.headingY());
        barY = top - barHeight / 2;
        top -= barHeight + gap;
    } else {
        barY = screen.height - l.margin - barHeight / 2;
        // Taking the smaller value means the bar can lower the top of the rows but never raise it.
        top = std::min(top, screen.height - 2 * l.margin - barHeight);
    }
    StageObject& name =
        d.label("tableName", stage.root(), "", {}, {nameWidth, barHeight}, 22, kWhite, true);
    name.setPosition({screen.width / 2, barY});
    if (others) {
        auto arrow = [&](const char* tag, const char* text, float x, std::function<void()> tap) {
            StageObject& b =
                d.button(tag, stage.root(), text, {}, 100, kQuietButtonColour, std::move(tap));
            b.size = {arrowSide, arrowSide};
            b.setPosition({x, barY});
        };
        // Sets each arrow's outer edge flush with the edge of `width`: at 900 across and arrows of
        // 60, their centres stand 450 - 30 = 420 either side of the middle.
        const float side = width / 2 - arrowSide / 2;
        arrow("previousTableBtn", words::kPreviousTable, screen.width / 2 - side,
              [&statistics] { statistics.previousTable(); });
        arrow("nextTableBtn", words::kNextTable, screen.width / 2 + side,
              [&statistics] { statistics.nextTable(); });
    }
    return name;
}

}  // namespace

void buildStatisticsScreen(stage::Stage& stage, StatisticsController& statistics) {
    PlainScreen screen(stage);
    auto& [l, d, w, h] = screen;

    float top = screen.bodyTop();
    const float bottom = screen.bodyBottom();
    StageObject& panel = stage.create(ObjectKind::Picture, "statisticsPanel");
    panel.sprite = {SpriteKind::Rounded, 0};
    panel.color = kPanelColour;
    // As wide as its texts need, which never shrink below a readable size, and no wider than
    // the screen.
    const float textScale = l.font(26) / 26;
    // The 900 grows with the print: where size 26 comes out as 39, the scale is 1.5 and the panel
    // asks for 1350, cut to the screen less its two margins.
    panel.size.x = std::min(w - 2 * l.margin, 900 * textScale);
    const float inset = std::max(8.0f * l.point, 24 * l.unit);
    // The name gets what the value and the two insets leave: of 900 with insets of 24, the value
    // takes 198 and the name 654.
    const float valueWidth = 0.22f * panel.size.x;
    const float nameWidth = panel.size.x - 2 * inset - valueWidth;
    // A name too long for one line takes two at its own size, and its row twice the height.
    std::vector<std::string> names;
    std::vector<float> lines;
    // Counted in lines of text; the 0.8 is the padding, 0.4 of a line above the first row and 0.4
    // below the last. Eleven names of one line each make 11.8.
    float allLines = 0.8f;
    for (const Row& row : rows()) {
        names.push_back(stage::breakToWidth(row.name, l.font(26), false, nameWidth));
        lines.push_back(
            static_cast<float>(std::count(names.back().begin(), names.back().end(), '\n') + 1));
        allLines += lines.back();
    }

    StageObject& tableLabel = buildTableBar(screen, statistics, panel.size.x,
                                            allLines * stage::lineHeight(l.font(26)) * 1.1f, top);

    // Rows stand at their roomy step unless the body is too short, and then share it evenly: with
    // print of 26 the step is 40.3, but a body of 413 for 11.8 lines gives 35.
    const float rowStep = std::min(l.font(26) * 1.55f, (top - bottom) / allLines);
    panel.size.y = rowStep * allLines;
    panel.radius = 18 * l.unit;
    panel.setPosition({w / 2, (top + bottom) / 2});

    std::vector<std::pair<const Row*, StageObject*>> values;
    float y = panel.size.y / 2 - rowStep * 0.4f;
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row& row = rows()[i];
        const float height = rowStep * lines[i];
        // Here `y` is the row's upper edge; half the height leads to its centre, where both labels
        // go, and the other half to the next row's edge.
        y -= height / 2;
        d.label("", panel, names[i], {-panel.size.x / 2 + inset + nameWidth / 2, y},
                {nameWidth, height}, 26, kSoftWhite, false, stage::TextAlign::Left);
        StageObject& value =
            d.label(row.tag, panel, "", {panel.size.x / 2 - inset - valueWidth / 2, y},
                    {valueWidth, height}, 26, kWhite, true, stage::TextAlign::Right);
        values.emplace_back(&row, &value);
        y -= height / 2;
    }
    // Held by the controller beyond this call, so `values` is copied in, while the labels are only
    // referred to: it must not run once they are gone.
    statistics.changed = [&statistics, values, &tableLabel] {
        tableLabel.text = tableName(statistics.shownTable());
        for (const auto& [row, value] : values) {
            value->text = row->value(statistics.statistics());
        }
    };
    // The value labels and the table's name were made empty, so this first run fills them.
    statistics.changed();

    StageObject& back = d.button("backBtn", stage.root(), "Back", {}, 220, kQuietButtonColour,
                                 [&statistics] { statistics.back(); });
    StageObject& reset = d.button("resetBtn", stage.root(), "Reset", {}, 220, kQuietButtonColour,
                                  [&statistics] { statistics.askReset(); });
    placeSideBySide(back, reset, l.margin + l.buttonHeight() / 2, l);

    // Built last, so that the veil and the question come after the panel and buttons they are to
    // cover.
    buildResetQuestion(d, statistics);
}
