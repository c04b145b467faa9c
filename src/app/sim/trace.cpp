#include "app/sim/trace.h"

#include <charconv>
#include <cstring>
#include <string_view>

// One JSON object on one line, keys in the order they are added, no spaces: the bytes that a
// JSON library's compact dump would write for these plain values (the trace's strings are
// letters only, so nothing needs escaping). Written by hand into the trace's own buffer, as the
// trace is the simulator's dearest part: a line first makes room for all but its strings, so
// that its keys, its punctuation and its numbers go in without a check each.
class JsonTrace::Line {
  public:
    template <std::size_t N>
    Line(JsonTrace& trace, const char (&event)[N]) : trace_(trace) {
        if (trace_.buffer_.size() - trace_.used_ < kRoom) {
            trace_.flush();
        }
        at_ = trace_.buffer_.data() + trace_.used_;
        literal("{\"ev\":\"");
        literal(event);
        literal("\"");
    }
    template <std::size_t N>
    Line& add(const char (&key)[N], int value) {
        name(key);
        number(value);
        return *this;
    }
    template <std::size_t N>
    Line& add(const char (&key)[N], bool value) {
        name(key);
        if (value) {
            literal("true");
        } else {
            literal("false");
        }
        return *this;
    }
    template <std::size_t N>
    Line& add(const char (&key)[N], std::string_view value) {
        name(key);
        literal("\"");
        // A string of any length: the buffer checks its room, and may write itself out first.
        trace_.used_ = static_cast<std::size_t>(at_ - trace_.buffer_.data());
        trace_.put(value);
        at_ = trace_.buffer_.data() + trace_.used_;
        literal("\"");
        return *this;
    }
    template <std::size_t N>
    Line& add(const char (&key)[N], const char* value) {
        return add(key, std::string_view(value));
    }
    template <std::size_t N, std::size_t M>
    Line& add(const char (&key)[N], const std::array<int, M>& values) {
        name(key);
        literal("[");
        for (std::size_t i = 0; i < M; ++i) {
            if (i > 0) {
                literal(",");
            }
            number(values[i]);
        }
        literal("]");
        return *this;
    }
    void end() {
        literal("}\n");
        trace_.used_ = static_cast<std::size_t>(at_ - trace_.buffer_.data());
        if (trace_.writes_ == Writes::EachLine) {
            trace_.flush();
        }
    }

  private:
    // Room for the longest line without its strings: the deal's 24 numbers of 11 characters at
    // most, its keys and punctuation.
    static constexpr std::size_t kRoom = 1024;

    template <std::size_t N>
    void name(const char (&key)[N]) {
        literal(",\"");
        literal(key);
        literal("\":");
    }
    template <std::size_t N>
    void literal(const char (&text)[N]) {
        std::memcpy(at_, text, N - 1);
        at_ += N - 1;
    }
    void number(int value) { at_ = std::to_chars(at_, at_ + 11, value).ptr; }
    JsonTrace& trace_;
    // Where the line goes on, kept here rather than in the trace's count of bytes, which every
    // byte written might alias.
    char* at_ = nullptr;
};

JsonTrace::~JsonTrace() {
    flush();
}

void JsonTrace::put(std::string_view text) {
    if (text.size() > buffer_.size() - used_) {
        flush();
        if (text.size() > buffer_.size()) {
            out_.write(text.data(), static_cast<std::streamsize>(text.size()));
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void JsonTrace::flush() {
    if (used_ == 0) {
        return;  // also once the stream was closed after the trace's end
    }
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

void writeTraceEnd(std::ostream& out, int games) {
    JsonTrace(out).writeEnd(games);
}
