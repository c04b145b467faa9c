#pragma once

#include "app/table_layout.h"

namespace stage {
class Stage;
}
class GameManager;
class ShowAd;

// Builds every object of the table screen on an empty stage, placed from the screen size, and
// ties the buttons and the card objects to the table and its advertisements. Run before the
// table starts.
void buildTableScreen(stage::Stage& stage, GameManager& table, ShowAd& ads,
                      const TableLayout& layout);
