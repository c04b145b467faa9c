#pragma once

#include <vector>

#include "trump/bidding.h"

class GameManager;

// The first five cards of a hand list, as the trump decisions read them.
Hand handOf(GameManager& table, const std::vector<int>& list);
