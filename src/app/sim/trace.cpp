#include "app/sim/trace.h"

#include <charconv>
#include <string_view>

namespace {

// One JSON object on one line, keys in the order they are added, no spaces: the bytes that a
// JSON library's compact dump would write for these plain values (the trace's strings are
// letters only, so nothing needs escaping). Written by hand, as the trace is the simulator's
// dearest part. It is built in a buffer kept from line to line, so that a line costs no
// allocation.
class Line {
  public:
    Line(std::string& buffer, std::string_view event) : text_(buffer) {
        text_.clear();
        text_ += "{\"ev\":\"";
        text_ += event;
        text_ += '"';
    }
    Line& add(std::string_view key, int value) {
        name(key);
        number(value);
        return *this;
    }
    Line& add(std::string_view key, bool value) {
        name(key);
        text_ += value ? "true" : "false";
        return *this;
    }
    Line& add(std::string_view key, std::string_view value) {
        name(key);
        text_ += '"';
        text_ += value;
        text_ += '"';
        return *this;
    }
    Line& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    template <std::size_t N>
    Line& add(std::string_view key, const std::array<int, N>& values) {
        name(key);
        text_ += '[';
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0) {
                text_ += ',';
            }
            number(values[i]);
        }
        text_ += ']';
        return *this;
    }
    void writeTo(std::ostream& out) {
        text_ += "}\n";
        out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    }

  private:
    void name(std::string_view key) {
        text_ += ",\"";
        text_ += key;
        text_ += "\":";
    }
    void number(int value) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
    }
    std::string& text_;
};

}  // namespace

void JsonTrace::newTable() {
    // Each table is a game of the trace, also one left before it ended.
    ++game_;
}

void JsonTrace::deal(int hand, int dealer, const std::array<int, 24>& values) {
    Line(line_, "deal")
        .add("game", game_)
        .add("hand", hand)
        .add("dealer", dealer)
        .add("values", values)
        .writeTo(out_);
}

void JsonTrace::bid(int seat, int round, const std::string& action, const std::string& suit) {
    Line(line_, "bid")
        .add("seat", seat)
        .add("round", round)
        .add("action", action)
        .add("suit", suit)
        .writeTo(out_);
}

void JsonTrace::alone(int seat, bool alone) {
    Line(line_, "alone").add("seat", seat).add("alone", alone).writeTo(out_);
}

void JsonTrace::discard(int seat, int card) {
    Line(line_, "discard").add("seat", seat).add("card", card).writeTo(out_);
}

void JsonTrace::play(int seat, int card) {
    Line(line_, "play").add("seat", seat).add("card", card).writeTo(out_);
}

void JsonTrace::trick(int winner) {
    Line(line_, "trick").add("winner", winner).writeTo(out_);
}

void JsonTrace::redeal(int dealer) {
    Line(line_, "redeal").add("dealer", dealer).writeTo(out_);
}

void JsonTrace::hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
                     std::array<int, 2> totals) {
    Line(line_, "hand")
        .add("maker", maker)
        .add("alone", alone)
        .add("tricks", tricks)
        .add("points", points)
        .add("totals", totals)
        .writeTo(out_);
}

void JsonTrace::game(std::array<int, 2> totals, const std::string& result, int hands) {
    ++ended_;
    Line(line_, "game")
        .add("totals", totals)
        .add("result", result)
        .add("hands", hands)
        .writeTo(out_);
}

void writeTraceEnd(std::ostream& out, int games) {
    std::string buffer;
    Line(buffer, "end").add("games", games).writeTo(out);
}
