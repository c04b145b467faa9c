#include "store/strict_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

#include "stage/log_text.h"

namespace store {

namespace {

// No file of the game nests more than three deep. Deeper than this a document is still read
// to its end as JSON, but nothing of it is kept, so that no file can make the reader's work
// deep or large.
constexpr std::size_t kDeepest = 64;

enum class Token {
    BeginObject,
    EndObject,
    BeginArray,
    EndArray,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
    End,
    Bad,
};

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// One document, read token by token with the containers open kept in a list of their own
// rather than on the call stack. Where it goes wrong it names the byte it stopped at, counted
// from 1, the end of the text counting as the byte after the last: as the game has always
// named them in its log.
class JsonReader {
  public:
    explicit JsonReader(std::string_view bytes) : bytes_(bytes) {}
    std::string read(JsonValue& document);

  private:
    // An array or object being read, its members' keys already in place, and where in the
    // text each key ended.
    struct Open {
        JsonValue value;
        std::vector<std::size_t> keyEnds;
    };

    // The byte at `at`, or -1 past the end.
    int byte(std::size_t at) const {
        return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : -1;
    }
    bool digitAt(std::size_t at) const { return byte(at) >= '0' && byte(at) <= '9'; }
    Token badAt(std::size_t at) {
        last_ = at;
        return Token::Bad;
    }
    std::string damagedAt(std::size_t at) const {
        return "is damaged or cut short (not valid JSON at byte " + std::to_string(at + 1) + ")";
    }
    // What makes a document that is JSON not the game's: said of the first in the text.
    void notTheGames(std::size_t at, std::string why);

    Token scan();
    Token scanWord(const char* word, Token token);
    Token scanString();
    bool scanEscape();
    // Four hex digits after \u, or -1.
    int scanUnit();
    bool scanUtf8(int lead);
    Token scanNumber();
    bool readWhole(std::string_view digits, bool negative);

    // After an object's { or comma, from the `token` scanned there: its next key, then the
    // colon. False when they are not there.
    bool readKey(Token token, Open* into);
    // The object's members in the order of their keys, each key given twice noted.
    JsonValue closed(Open& open);

    std::string_view bytes_;
    std::size_t next_ = 0;  // the next byte to scan
    std::size_t last_ = 0;  // the last byte of the token scanned, or the one where it went wrong
    std::string text_;      // the string's, after Token::String
    JsonValue number_;      // the number's, after Token::Number
    std::size_t notTheGamesAt_ = std::numeric_limits<std::size_t>::max();
    std::string notTheGames_;
};

void JsonReader::notTheGames(std::size_t at, std::string why) {
    if (at < notTheGamesAt_) {
        notTheGamesAt_ = at;
        notTheGames_ = "is not the game's (" + why + ")";
    }
}

Token JsonReader::scan() {
    while (byte(next_) == ' ' || byte(next_) == '\t' || byte(next_) == '\n' ||
           byte(next_) == '\r') {
        ++next_;
    }
    last_ = next_++;
    switch (byte(last_)) {
        case -1:
            return Token::End;
        case '{':
            return Token::BeginObject;
        case '}':
            return Token::EndObject;
        case '[':
            return Token::BeginArray;
        case ']':
            return Token::EndArray;
        case ':':
            return Token::Colon;
        case ',':
            return Token::Comma;
        case 't':
            return scanWord("true", Token::True);
        case 'f':
            return scanWord("false", Token::False);
        case 'n':
            return scanWord("null", Token::Null);
        case '"':
            return scanString();
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return scanNumber();
        default:
            return Token::Bad;
    }
}

Token JsonReader::scanWord(const char* word, Token token) {
    for (; *++word != '\0'; ++next_) {
        if (byte(next_) != *word) {
            return badAt(next_);
        }
    }
    last_ = next_ - 1;
    return token;
}

Token JsonReader::scanString() {
    text_.clear();
    for (;;) {
        const std::size_t at = next_++;
        const int c = byte(at);
        if (c == '"') {
            last_ = at;
            return Token::String;
        }
        if (c == '\\') {
            if (!scanEscape()) {
                return Token::Bad;
            }
        } else if (c < 0x20) {
            // A control character, or the end of the text inside the string.
            return badAt(at);
        } else if (c < 0x80) {
            text_ += static_cast<char>(c);
        } else if (!scanUtf8(c)) {
            return Token::Bad;
        }
    }
}

bool JsonReader::scanEscape() {
    const std::size_t at = next_++;
    switch (byte(at)) {
        case '"':
            text_ += '"';
            return true;
        case '\\':
            text_ += '\\';
            return true;
        case '/':
            text_ += '/';
            return true;
        case 'b':
            text_ += '\b';
            return true;
        case 'f':
            text_ += '\f';
            return true;
        case 'n':
            text_ += '\n';
            return true;
        case 'r':
            text_ += '\r';
            return true;
        case 't':
            text_ += '\t';
            return true;
        case 'u':
            break;
        default:
            badAt(at);
            return false;
    }
    const int first = scanUnit();
    if (first < 0) {
        return false;
    }
    std::uint32_t code = static_cast<std::uint32_t>(first);
    if (first >= 0xD800 && first <= 0xDBFF) {
        // The first half of a pair: the second must come next.
        if (byte(next_) != '\\' || byte(next_ + 1) != 'u') {
            badAt(byte(next_) != '\\' ? next_ : next_ + 1);
            return false;
        }
        next_ += 2;
        const int second = scanUnit();
        if (second < 0) {
            return false;
        }
        if (second < 0xDC00 || second > 0xDFFF) {
            badAt(next_ - 1);
            return false;
        }
        code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint32_t>(second) - 0xDC00);
    } else if (first >= 0xDC00 && first <= 0xDFFF) {
        badAt(next_ - 1);  // the second half of a pair alone
        return false;
    }
    appendUtf8(text_, code);
    return true;
}

int JsonReader::scanUnit() {
    int unit = 0;
    for (int n = 0; n < 4; ++n, ++next_) {
        const int c = byte(next_);
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            badAt(next_);
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

bool JsonReader::scanUtf8(int lead) {
    // The bytes that may follow each lead byte: what keeps out overlong forms, the surrogates
    // and anything past U+10FFFF.
    int count = 0;
    int low = 0x80;
    int high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
    } else if (lead == 0xE0) {
        count = 2;
        low = 0xA0;
    } else if (lead == 0xED) {
        count = 2;
        high = 0x9F;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        count = 2;
    } else if (lead == 0xF0) {
        count = 3;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        count = 3;
    } else if (lead == 0xF4) {
        count = 3;
        high = 0x8F;
    } else {
        badAt(next_ - 1);
        return false;
    }
    text_ += static_cast<char>(lead);
    for (int n = 0; n < count; ++n, ++next_) {
        const int c = byte(next_);
        if (c < low || c > high) {
            badAt(next_);
            return false;
        }
        text_ += static_cast<char>(c);
        low = 0x80;
        high = 0xBF;
    }
    return true;
}

Token JsonReader::scanNumber() {
    const std::size_t start = last_;
    std::size_t at = start;
    const bool negative = byte(at) == '-';
    if (negative) {
        ++at;
    }
    if (!digitAt(at)) {
        return badAt(at);
    }
    if (byte(at) == '0') {
        ++at;
    } else {
        while (digitAt(at)) {
            ++at;
        }
    }
    bool whole = true;
    if (byte(at) == '.') {
        whole = false;
        if (!digitAt(++at)) {
            return badAt(at);
        }
        while (digitAt(at)) {
            ++at;
        }
    }
    if (byte(at) == 'e' || byte(at) == 'E') {
        whole = false;
        ++at;
        if (byte(at) == '+' || byte(at) == '-') {
            ++at;
        }
        if (!digitAt(at)) {
            return badAt(at);
        }
        while (digitAt(at)) {
            ++at;
        }
    }
    next_ = at;
    last_ = at - 1;
    const std::string spelled(bytes_.substr(start, at - start));
    if (!whole || !readWhole(spelled, negative)) {
        // Past what 64 bits hold, a whole number is read as a double too. The game sets no
        // locale, so strtod's decimal point is JSON's.
        number_ = JsonValue(std::strtod(spelled.c_str(), nullptr));
    }
    return Token::Number;
}

bool JsonReader::readWhole(std::string_view digits, bool negative) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t magnitude = 0;
    for (const char c : digits.substr(negative ? 1 : 0)) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (kMost - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) {
        number_ = JsonValue(magnitude);
        return true;
    }
    if (magnitude > std::uint64_t{1} << 63) {
        return false;
    }
    number_ = JsonValue(static_cast<std::int64_t>(0 - magnitude));
    return true;
}

bool JsonReader::readKey(Token token, Open* into) {
    if (token != Token::String) {
        return false;
    }
    if (into != nullptr) {
        into->value.keys_.push_back(text_);
        into->keyEnds.push_back(last_);
    }
    return scan() == Token::Colon;
}

JsonValue JsonReader::closed(Open& open) {
    JsonValue& read = open.value;
    if (read.isArray()) {
        return std::move(read);
    }
    std::vector<std::size_t> order(read.keys_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&read](std::size_t a, std::size_t b) {
        const int c = read.keys_[a].compare(read.keys_[b]);
        return c != 0 ? c < 0 : a < b;
    });
    JsonValue object = JsonValue::object();
    object.keys_.reserve(order.size());
    object.values_.reserve(order.size());
    for (const std::size_t i : order) {
        if (!object.keys_.empty() && object.keys_.back() == read.keys_[i]) {
            // What it names is the file's own text: kept short, and on one line.
            std::string why(1, '"');
            why += stage::logText(read.keys_[i].substr(0, 40));
            why += "\" is given twice";
            notTheGames(open.keyEnds[i], std::move(why));
            continue;
        }
        object.keys_.push_back(std::move(read.keys_[i]));
        object.values_.push_back(std::move(read.values_[i]));
    }
    return object;
}

std::string JsonReader::read(JsonValue& document) {
    // A byte order mark, which some editors put first.
    if (byte(0) == 0xEF) {
        if (byte(1) != 0xBB) {
            return damagedAt(1);
        }
        if (byte(2) != 0xBF) {
            return damagedAt(2);
        }
        next_ = 3;
    }
    std::vector<Open> open;
    // Beyond kDeepest: whether each container open is an object, and nothing else of it.
    std::vector<bool> unkept;
    Token token = scan();
    for (;;) {
        // A value begins at `token`.
        JsonValue value;
        switch (token) {
            case Token::BeginObject:
            case Token::BeginArray: {
                const bool object = token == Token::BeginObject;
                const bool tooDeep = open.size() >= kDeepest;
                if (tooDeep) {
                    notTheGames(last_, "it nests more than " + std::to_string(kDeepest) + " deep");
                }
                token = scan();
                if (token == (object ? Token::EndObject : Token::EndArray)) {
                    value = object ? JsonValue::object() : JsonValue::array();
                    break;
                }
                Open* into = nullptr;
                if (tooDeep) {
                    unkept.push_back(object);
                } else {
                    open.push_back({object ? JsonValue::object() : JsonValue::array(), {}});
                    into = &open.back();
                }
                if (object) {
                    if (!readKey(token, into)) {
                        return damagedAt(last_);
                    }
                    token = scan();
                }
                continue;
            }
            case Token::String:
                value = JsonValue(std::move(text_));
                break;
            case Token::Number:
                if (!std::isfinite(number_.asDouble())) {
                    return "is damaged (it holds a number too large to read)";
                }
                value = number_;
                break;
            case Token::True:
            case Token::False:
                value = token == Token::True;
                break;
            case Token::Null:
                break;
            default:
                return damagedAt(last_);
        }
        // The value is whole: it goes into the container around it, and each container it
        // ends into the one around that.
        for (;;) {
            if (open.empty()) {
                if (scan() != Token::End) {
                    return damagedAt(last_);
                }
                if (!notTheGames_.empty()) {
                    return notTheGames_;
                }
                document = std::move(value);
                return {};
            }
            const bool kept = unkept.empty();
            const bool object = kept ? open.back().value.isObject() : unkept.back();
            if (kept) {
                open.back().value.values_.push_back(std::move(value));
            }
            token = scan();
            if (token == Token::Comma) {
                token = scan();
                if (object) {
                    if (!readKey(token, kept ? &open.back() : nullptr)) {
                        return damagedAt(last_);
                    }
                    token = scan();
                }
                break;
            }
            if (token != (object ? Token::EndObject : Token::EndArray)) {
                return damagedAt(last_);
            }
            if (kept) {
                value = closed(open.back());
                open.pop_back();
            } else {
                unkept.pop_back();
                value = JsonValue();
            }
        }
    }
}

std::string parseStrictJson(std::string_view bytes, JsonValue& document) {
    return JsonReader(bytes).read(document);
}

}  // namespace store
