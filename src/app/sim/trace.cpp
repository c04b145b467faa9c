#include "app/sim/trace.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
}

void JsonTrace::newTable() {
    // Each table is a game of the trace, also one left before it ended.
    ++game_;
}

void JsonTrace::deal(int hand, int dealer, const std::array<int, 24>& values) {
    out_ << Json{{"ev", "deal"},
                 {"game", game_},
                 {"hand", hand},
                 {"dealer", dealer},
                 {"values", values}}
                .dump()
         << '\n';
}

void JsonTrace::bid(int seat, int round, const std::string& action, const std::string& suit) {
    out_
        << Json{{"ev", "bid"}, {"seat", seat}, {"round", round}, {"action", action}, {"suit", suit}}
               .dump()
        << '\n';
}

void JsonTrace::alone(bool alone) {
    out_ << Json{{"ev", "alone"}, {"seat", 1}, {"alone", alone}}.dump() << '\n';
}

void JsonTrace::discard(int seat, int card) {
    out_ << Json{{"ev", "discard"}, {"seat", seat}, {"card", card}}.dump() << '\n';
}

void JsonTrace::play(int seat, int card) {
    out_ << Json{{"ev", "play"}, {"seat", seat}, {"card", card}}.dump() << '\n';
}

void JsonTrace::trick(int winner) {
    out_ << Json{{"ev", "trick"}, {"winner", winner}}.dump() << '\n';
}

void JsonTrace::redeal(int dealer) {
    out_ << Json{{"ev", "redeal"}, {"dealer", dealer}}.dump() << '\n';
}

void JsonTrace::hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
                     std::array<int, 2> totals) {
    out_ << Json{{"ev", "hand"},     {"maker", maker},   {"alone", alone},
                 {"tricks", tricks}, {"points", points}, {"totals", totals}}
                .dump()
         << '\n';
}

void JsonTrace::game(std::array<int, 2> totals, const std::string& result, int hands) {
    out_ << Json{{"ev", "game"}, {"totals", totals}, {"result", result}, {"hands", hands}}.dump()
         << '\n';
}

void writeTraceEnd(std::ostream& out, int games) {
    out << Json{{"ev", "end"}, {"games", games}}.dump() << '\n';
}
