/*
 * Supplies the wording of the help screen: a fixed table of sections, the same for every table,
 * and a paragraph put together from the rules in force. buildHelpScreen copies the fixed sections,
 * adds that paragraph as the last one and lays them out in order, so the order here is the reading
 * order.
 */
#pragma once

#include <array>
#include <string>

#include "rules/variant.h"

// The rules as the help screen tells them: a heading and its paragraph, which the screen wraps
// to the width of its panel.
struct HelpSection {
    // Borrowed pointers, not copies. The fixed sections point at literals, which live for the
    // whole run; a section made from a std::string is good only while that string lives unchanged,
    // so buildHelpScreen keeps its rulesText until the labels are built.
    const char* heading;
    const char* text;
};

// Adjacent literals are joined with nothing between them, so each piece but a paragraph's last
// ends in its own space. The figures are plain text, the 10 points included, and do not follow the
// variant; tableRulesText gives the table's own.
inline constexpr std::array<HelpSection, 9> kHelpSections = {{
    {"The table",
     "You sit at the bottom with your partner opposite you. The players on your left and right "
     "play together against you. The deck has 24 cards: the nine, ten, jack, queen, king and ace "
     "of each suit."},
    {"The deal",
     "The dealer gives everyone five cards, puts three cards on an undealt pile and turns the last "
     "card face up. You deal the first hand; after each hand the deal passes to the left."},
    {"Making trump: the first round",
     "Starting at the dealer's left, each player may order up the turned card: its suit becomes "
     "trump. Or the player passes, and the next one decides. The dealer decides last."},
    {"The dealer's exchange",
     "When the turned card is ordered up, the dealer takes it into the hand and gives up another "
     "card onto the pile. When you deal, tap the card you want to give up."},
    {"Making trump: the second round",
     "If everyone passes, the turned card is turned down. Each player in turn may now name a suit "
     "as trump, or pass. You cannot name the suit that was turned down; a computer player may. If "
     "all pass again, the same dealer deals a new hand."},
    {"How the cards rank",
     "The jack of trump is the highest card, then the other jack of the same colour: it is the "
     "second-highest trump, but in following suit it keeps the suit printed on it. Then come the "
     "ace, king, queen, ten and nine of trump, and then the other suits, ace high."},
    {"Going alone",
     "When you make trump you may play alone: your partner lays down the cards and sits the hand "
     "out, and you play the five tricks yourself."},
    {"The tricks",
     "The player at the dealer's left leads the first trick; the winner of each trick leads the "
     "next. You must follow the suit led when you can; otherwise play any card. The highest trump "
     "wins, or else the highest card of the suit led."},
    {"Scoring and the end of the game",
     "The team that made trump scores 1 point for three or four tricks, 2 for all five, and 4 for "
     "all five alone. If it takes fewer than three, the other team scores 2. The first team to "
     "reach 10 points wins; after fifteen hands the team ahead wins, and equal totals are a draw."},
}};

// The rules this table plays by, as the Settings screen chose them: said last, after the
// game's own rules, where they differ from them or not.
inline std::string tableRulesText(const rules::Variant& v) {
    std::string text = "This table plays to " + std::to_string(v.pointsToWin) + " points. ";
    // Any value other than DealerNames gets the redeal wording, so a further way of handling all
    // passes needs its own branch.
    text += v.allPass == rules::Variant::AllPass::DealerNames
                ? "When everyone passes the turned card, the dealer may not pass in the second "
                  "round and must name a suit. "
                : "When everyone passes twice, the same dealer deals again. ";
    // Neither sentence ends in a space, which is why the closing one begins with it.
    text += v.aloneAllowed ? "A player who makes trump may play alone." : "Nobody plays alone.";
    text += " Settings change these rules from the next game on.";
    return text;
}
