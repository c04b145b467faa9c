#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "json_text.h"
#include "store/json_value.h"
#include "store/strict_json.h"

namespace {

using store::JsonValue;

// What the reader says of each text, as the log says it after the file's name. The bytes named
// are those the game has always named, so that a line in an old log still points at the fault.
TEST(StrictJson, RefusesWhatTheGameNeverWritesAndSaysWhere) {
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"an object in an object", R"({"a": {"b": 1}, "b": 2})", ""},
        {"the same key in two objects", R"([{"a": 1}, {"a": 2}])", ""},
        {"a byte order mark", "\xEF\xBB\xBF{}", ""},
        {"nothing", "", "is damaged or cut short (not valid JSON at byte 1)"},
        {"cut short", R"({"a": [1, 2)", "is damaged or cut short (not valid JSON at byte 12)"},
        {"cut short in a string", R"({"a": "b)",
         "is damaged or cut short (not valid JSON at byte 9)"},
        {"a key without its colon", R"({"a" 1})",
         "is damaged or cut short (not valid JSON at byte 6)"},
        {"a key that is not a string", R"({1: 2})",
         "is damaged or cut short (not valid JSON at byte 2)"},
        {"a comma too many", "[1, 2,]", "is damaged or cut short (not valid JSON at byte 7)"},
        {"a second document", "{} {}", "is damaged or cut short (not valid JSON at byte 4)"},
        {"a closing bracket too many", "{}}", "is damaged or cut short (not valid JSON at byte 3)"},
        {"a NUL after the document", std::string("{}\0", 3),
         "is damaged or cut short (not valid JSON at byte 3)"},
        {"a word that is not JSON", "[True]", "is damaged or cut short (not valid JSON at byte 2)"},
        {"a word cut short", "[nul]", "is damaged or cut short (not valid JSON at byte 5)"},
        {"NaN", "[NaN]", "is damaged or cut short (not valid JSON at byte 2)"},
        {"a leading zero", "[01]", "is damaged or cut short (not valid JSON at byte 3)"},
        {"a point without digits", "[1.]", "is damaged or cut short (not valid JSON at byte 4)"},
        {"an exponent without digits", "[1e+]",
         "is damaged or cut short (not valid JSON at byte 5)"},
        {"a plus sign", "[+1]", "is damaged or cut short (not valid JSON at byte 2)"},
        {"a minus sign alone", "[-]", "is damaged or cut short (not valid JSON at byte 3)"},
        {"a raw tab in a string", "[\"a\tb\"]",
         "is damaged or cut short (not valid JSON at byte 4)"},
        {"an unknown escape", R"(["\x"])", "is damaged or cut short (not valid JSON at byte 4)"},
        {"a short \\u escape", R"(["\u12G4"])",
         "is damaged or cut short (not valid JSON at byte 7)"},
        {"half a surrogate pair", R"(["\ud800"])",
         "is damaged or cut short (not valid JSON at byte 9)"},
        {"a surrogate pair's halves apart", R"(["\ud800\u0041"])",
         "is damaged or cut short (not valid JSON at byte 14)"},
        {"a second half alone", R"(["\udc00"])",
         "is damaged or cut short (not valid JSON at byte 8)"},
        {"an overlong form", "[\"\xC0\x80\"]",
         "is damaged or cut short (not valid JSON at byte 3)"},
        {"a surrogate in UTF-8", "[\"\xED\xA0\x80\"]",
         "is damaged or cut short (not valid JSON at byte 4)"},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]",
         "is damaged or cut short (not valid JSON at byte 4)"},
        {"a continuation byte alone", "[\"\x80\"]",
         "is damaged or cut short (not valid JSON at byte 3)"},
        {"a character cut short", "[\"\xE2\x82\"]",
         "is damaged or cut short (not valid JSON at byte 5)"},
        {"a broken byte order mark", "\xEF\xBB{}",
         "is damaged or cut short (not valid JSON at byte 3)"},
        {"a number too large", "[1e400]", "is damaged (it holds a number too large to read)"},
        {"a number too large before a fault", "[-1e400, tru",
         "is damaged (it holds a number too large to read)"},
        {"a fault before a number too large", "[tru, 1e400]",
         "is damaged or cut short (not valid JSON at byte 5)"},
        {"a number too large where a key goes", R"({1e400: 1})",
         "is damaged or cut short (not valid JSON at byte 6)"},
        {"a key given twice", R"({"a": 1, "a": 1})", "is not the game's (\"a\" is given twice)"},
        {"a key given twice, the first in the text named",
         R"({"a": 1, "a": 2, "b": {"x": 1, "x": 2}})", "is not the game's (\"a\" is given twice)"},
        {"a key given twice, the inner first", R"({"b": {"x": 1, "x": 2}, "a": 1, "a": 2})",
         "is not the game's (\"x\" is given twice)"},
        {"a fault after a key given twice", R"({"a": 1, "a": 2, ])",
         "is damaged or cut short (not valid JSON at byte 18)"},
        {"a key given twice, with a line break", "{\"a\\n\": 1, \"a\\n\": 2}",
         "is not the game's (\"a\\n\" is given twice)"},
    };
    for (const Case& c : cases) {
        JsonValue document;
        EXPECT_EQ(store::parseStrictJson(c.text, document), c.said) << c.what;
    }
}

// Deeper than any file of the game, a document is still read to its end, each fault found where
// it lies, but without a level of the call stack or a value for each level.
TEST(StrictJson, ANestingOfAnyDepthIsReadToItsEndAndRefused) {
    auto nested = [](std::size_t depth, const std::string& inside) {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    JsonValue document;
    ASSERT_EQ(store::parseStrictJson(nested(64, "1"), document), "");
    const JsonValue* level = &document;
    for (int n = 0; n < 64; ++n) {
        ASSERT_TRUE(level->isArray());
        ASSERT_EQ(level->size(), 1u);
        level = &(*level)[0];
    }
    EXPECT_EQ(level->asUnsigned(), 1u);

    const std::string tooDeep = "is not the game's (it nests more than 64 deep)";
    EXPECT_EQ(store::parseStrictJson(nested(65, ""), document), tooDeep);
    const std::size_t deep = 100'000;
    EXPECT_EQ(store::parseStrictJson(nested(deep, R"({"a": 1, "a": 2})"), document), tooDeep);
    EXPECT_EQ(store::parseStrictJson(nested(deep, "1,"), document),
              "is damaged or cut short (not valid JSON at byte " + std::to_string(deep + 3) + ")");
    EXPECT_EQ(store::parseStrictJson(nested(deep, "1e400"), document),
              "is damaged (it holds a number too large to read)");
    // A key given twice before the nesting goes too deep is the first thing wrong.
    EXPECT_EQ(store::parseStrictJson(R"({"a": 1, "a": 2, "b": )" + nested(65, "") + "}", document),
              "is not the game's (\"a\" is given twice)");
}

// A whole number stays as exact as it is written, and keeps whether it was written with a minus
// sign; what 64 bits cannot hold is a double.
TEST(StrictJson, ReadsEachValueAsItIsSpelled) {
    using Kind = JsonValue::Kind;
    struct Case {
        const char* text;
        Kind kind;
        const char* written;
    };
    const Case cases[] = {
        {"0", Kind::Unsigned, "0"},
        {"-0", Kind::Signed, "0"},
        {"18446744073709551615", Kind::Unsigned, "18446744073709551615"},
        {"18446744073709551616", Kind::Real, "1.8446744073709552e+19"},
        {"-9223372036854775808", Kind::Signed, "-9223372036854775808"},
        {"-9223372036854775809", Kind::Real, "-9.223372036854776e+18"},
        {"1.0", Kind::Real, "1.0"},
        {"2E2", Kind::Real, "200.0"},
        {"1e-400", Kind::Real, "0.0"},
        {R"("\u00e9\ud83d\ude00\/\b")", Kind::String, "\"\u00e9\U0001F600/\\b\""},
        {" [ true , null ] ", Kind::Array, "[true,null]"},
    };
    for (const Case& c : cases) {
        const JsonValue value = readJson(c.text);
        EXPECT_EQ(value.kind(), c.kind) << c.text;
        EXPECT_EQ(value.dump(), c.written) << c.text;
    }
}

TEST(JsonValue, WritesItsMembersInTheOrderOfTheirKeys) {
    JsonValue document = JsonValue::object({{"d", JsonValue::object({{"e", nullptr}})},
                                            {"c", JsonValue::array({1, -2, "x"})},
                                            {"b", JsonValue::object()}});
    document.set("a", JsonValue::array());
    document.set("c", JsonValue::array({1, -2, "x"}));
    EXPECT_EQ(document.dump(), R"({"a":[],"b":{},"c":[1,-2,"x"],"d":{"e":null}})");
    EXPECT_EQ(document.dump(2), R"({
  "a": [],
  "b": {},
  "c": [
    1,
    -2,
    "x"
  ],
  "d": {
    "e": null
  }
})");
    EXPECT_EQ(readJson(document.dump(2)), document);
    EXPECT_TRUE(document.erase("b"));
    EXPECT_FALSE(document.erase("b"));
    EXPECT_EQ(document.keys(), (std::vector<std::string>{"a", "c", "d"}));
}

// Every string as it is, but for what JSON must escape: quotes, backslashes and control
// characters, as the files have always had them.
TEST(JsonValue, WritesStringsWithOnlyWhatJsonMustEscape) {
    EXPECT_EQ(JsonValue("\"\\/\b\f\n\r\t\x01\x1f\x7f \u00e9 \u2713").dump(),
              "\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \u00e9 \u2713\"");
}

// The digits every file of the game has been written with: the fewest that read back as the
// same double, as Grisu2 finds them, which for some doubles is one more than there need be
// (the last two below). A float is written as the double it is.
TEST(JsonValue, WritesNumbersAsTheFilesHaveAlwaysHadThem) {
    struct Case {
        JsonValue value;
        const char* written;
    };
    const Case cases[] = {
        {1.0, "1.0"},
        {2.0f, "2.0"},
        {0.5, "0.5"},
        {-0.0, "-0.0"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {123456789012345.6, "123456789012345.6"},
        {1234567890123456.0, "1.234567890123456e+15"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-2.5e-5, "-2.5e-05"},
        {1e100, "1e+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.1f, "0.10000000149011612"},
        {0.26132243871688843, "0.26132243871688843"},
        {0.065269574522972107, "0.06526957452297211"},
        {std::nan(""), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.dump(), c.written);
    }
}

}  // namespace
