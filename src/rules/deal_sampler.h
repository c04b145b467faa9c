#pragma once

#include <array>

#include "rules/card_set.h"
#include "rules/position_stream.h"
#include "rules/seat_knowledge.h"

namespace rules {

// One deal of the unseen cards consistent with what the seat knows: each other seat gets as
// many as it holds, only of the suits it has not shown it lacks, and the rest lie undealt.
// Returns every seat's cards now, the seat's own and the known ones included. Should the view
// contradict itself (a hand-built one may), the voids are dropped rather than the deal.
std::array<CardSet, 4> sampleHands(const SeatKnowledge& k, PositionStream& stream);

// As sampleHands, preferring deals in which another seat that made trump held two trumps or
// more: the first of a few deals that does, or the last one tried.
std::array<CardSet, 4> samplePlausibleHands(const SeatKnowledge& k, PositionStream& stream);

}  // namespace rules
