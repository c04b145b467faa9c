#pragma once

namespace stage {
class Stage;
}
class StatisticsController;

// Builds the Statistics screen: which table its counts are for ("tableName"), with the buttons
// "previousTableBtn" and "nextTableBtn" to the other tables when there are others, the table's
// counts in rows (their values tagged "played", "won", "lost", "drawn", "winRate",
// "currentStreak", "longestStreak", "handsWeMade", "handsTheyMade", "handsAlone",
// "handsAloneSwept"), a back button "backBtn", a reset button "resetBtn" and the question it
// opens, "resetPanel", over the dimming layer "darkPanel".
void buildStatisticsScreen(stage::Stage& stage, StatisticsController& statistics);
