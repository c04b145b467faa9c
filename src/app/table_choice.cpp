/*
 * Builds a table's name piece by piece, the players and points first and unconditionally, then the
 * pass rule and the alone rule, each with its own separator before it.
 */
#include "app/table_choice.h"

#include "words/words.h"

std::string tableName(const TableChoice& table) {
    std::string name =
        table.computers == ComputerPlayers::Strong ? words::kStrongPlayers : words::kClassicPlayers;
    name += words::kListSeparator + std::to_string(table.pointsToWin) + words::kPoints;
    if (table.allPass == rules::Variant::AllPass::DealerNames) {
        name += std::string(words::kListSeparator) + words::kDealerNames;
    }
    if (!table.aloneAllowed) {
        name += std::string(words::kListSeparator) + words::kNobodyAlone;
    }
    return name;
}
