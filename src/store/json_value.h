#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace store {

// One JSON value, as the kept files, the layout report and the page's state are made of. A
// whole number is kept exactly, as the file spells it: one written without a minus sign as
// unsigned (to 2^64 - 1), one with it as signed (from -2^63; "-0" is a signed 0), so that a
// reader can tell a count from what only looks like one. Any other number is a double.
//
// An object keeps its members in the order of their keys, however they were given or read, so
// that the same value is always written the same way.
class JsonValue {
  public:
    enum class Kind { Null, Bool, Unsigned, Signed, Real, String, Array, Object };

    JsonValue() = default;  // null
    JsonValue(std::nullptr_t) {}
    JsonValue(bool flag) : kind_(Kind::Bool), flag_(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T whole) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = whole;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = whole;
        }
    }
    JsonValue(double real) : kind_(Kind::Real), real_(real) {}
    JsonValue(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
    JsonValue(const char* text) : JsonValue(std::string(text)) {}

    static JsonValue array(std::initializer_list<JsonValue> items = {});
    // A key given twice keeps the later value.
    static JsonValue object(std::initializer_list<std::pair<std::string, JsonValue>> members = {});

    Kind kind() const { return kind_; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isUnsigned() const { return kind_ == Kind::Unsigned; }
    bool isWhole() const { return kind_ == Kind::Unsigned || kind_ == Kind::Signed; }
    bool isNumber() const { return isWhole() || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    // Each reads its own kind, and gives false, 0 or "" for any other.
    bool flag() const { return isBool() && flag_; }
    std::uint64_t asUnsigned() const { return isUnsigned() ? unsigned_ : 0; }
    // A whole number as a signed one; one past 2^63 - 1 comes round from -2^63, as two's
    // complement has it.
    std::int64_t asSigned() const;
    // Any number.
    double asDouble() const;
    const std::string& text() const { return text_; }

    // An array's items or an object's members; 0 for any other kind.
    std::size_t size() const { return values_.size(); }
    // An array's item `index` (which must be there).
    const JsonValue& operator[](std::size_t index) const { return values_[index]; }
    JsonValue& operator[](std::size_t index) { return values_[index]; }
    // An object's member of that key, or none (in any other kind too).
    const JsonValue* find(std::string_view key) const;
    JsonValue* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // An object's keys, in order.
    const std::vector<std::string>& keys() const { return keys_; }

    // An array gains an item at its end; an object the member, in place of one of the same
    // key. Either becomes one first if it was null.
    void push(JsonValue item);
    void set(std::string key, JsonValue value);
    // Whether it had the member.
    bool erase(std::string_view key);

    // The value's text: on one line without spaces, or with each item and member on a line of
    // its own, `indent` spaces further in at each level. A number that is not finite is written
    // as null; a string as it is, with only what JSON must escape escaped.
    std::string dump(int indent = -1) const;

    // Numbers compare by value across their kinds, as 1, 1.0 and 1e0 are the same speed.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

  private:
    // Where `key` is among an object's keys, or would go.
    std::size_t place(std::string_view key) const;
    void write(std::string& out, int indent, int depth) const;

    friend class JsonReader;

    Kind kind_ = Kind::Null;
    union {
        bool flag_;
        std::uint64_t unsigned_;
        std::int64_t signed_;
        double real_ = 0;
    };
    std::string text_;
    // An array's items; an object's values, beside its keys.
    std::vector<JsonValue> values_;
    std::vector<std::string> keys_;
};

}  // namespace store
