#include "app/sim/trace.h"

#include <charconv>
#include <cstring>
#include <string_view>

// One JSON object on one line, keys in the order they are added, no spaces: the bytes that a
// JSON library's compact dump would write for these plain values (the trace's strings are
// letters only, so nothing needs escaping). Written by hand into the trace's own buffer, as the
// trace is the simulator's dearest part.
class JsonTrace::Line {
  public:
    Line(JsonTrace& trace, std::string_view event) : trace_(trace) {
        put("{\"ev\":\"");
        put(event);
        put("\"");
    }
    Line& add(std::string_view key, int value) {
        name(key);
        number(value);
        return *this;
    }
    Line& add(std::string_view key, bool value) {
        name(key);
        put(value ? "true" : "false");
        return *this;
    }
    Line& add(std::string_view key, std::string_view value) {
        name(key);
        put("\"");
        put(value);
        put("\"");
        return *this;
    }
    Line& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    template <std::size_t N>
    Line& add(std::string_view key, const std::array<int, N>& values) {
        name(key);
        put("[");
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0) {
                put(",");
            }
            number(values[i]);
        }
        put("]");
        return *this;
    }
    void end() { put("}\n"); }

  private:
    void name(std::string_view key) {
        put(",\"");
        put(key);
        put("\":");
    }
    void number(int value) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        put({digits, static_cast<std::size_t>(end - digits)});
    }
    void put(std::string_view text) { trace_.put(text); }
    JsonTrace& trace_;
};

JsonTrace::~JsonTrace() {
    flush();
}

void JsonTrace::put(std::string_view text) {
    if (text.size() > buffer_.size() - used_) {
        flush();
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void JsonTrace::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void JsonTrace::newTable() {
    // Each table is a game of the trace, also one left before it ended.
    ++game_;
}

void JsonTrace::deal(int hand, int dealer, const std::array<int, 24>& values) {
    Line(*this, "deal")
        .add("game", game_)
        .add("hand", hand)
        .add("dealer", dealer)
        .add("values", values)
        .end();
}

void JsonTrace::bid(int seat, int round, const std::string& action, const std::string& suit) {
    Line(*this, "bid")
        .add("seat", seat)
        .add("round", round)
        .add("action", action)
        .add("suit", suit)
        .end();
}

void JsonTrace::alone(int seat, bool alone) {
    Line(*this, "alone").add("seat", seat).add("alone", alone).end();
}

void JsonTrace::discard(int seat, int card) {
    Line(*this, "discard").add("seat", seat).add("card", card).end();
}

void JsonTrace::play(int seat, int card) {
    Line(*this, "play").add("seat", seat).add("card", card).end();
}

void JsonTrace::trick(int winner) {
    Line(*this, "trick").add("winner", winner).end();
}

void JsonTrace::redeal(int dealer) {
    Line(*this, "redeal").add("dealer", dealer).end();
}

void JsonTrace::hand(int maker, bool alone, std::array<int, 2> tricks, std::array<int, 2> points,
                     std::array<int, 2> totals) {
    Line(*this, "hand")
        .add("maker", maker)
        .add("alone", alone)
        .add("tricks", tricks)
        .add("points", points)
        .add("totals", totals)
        .end();
}

void JsonTrace::game(std::array<int, 2> totals, const std::string& result, int hands) {
    ++ended_;
    Line(*this, "game").add("totals", totals).add("result", result).add("hands", hands).end();
}

void JsonTrace::writeEnd(int games) {
    Line(*this, "end").add("games", games).end();
    flush();
}
