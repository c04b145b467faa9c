/*
 * Builds, searches, edits, compares and writes out JSON values held as trees. An object is two
 * parallel vectors, its sorted keys and their values, and one binary search gives lookup,
 * insertion and removal their position; an array uses the values alone and leaves the keys empty.
 * Writing walks the tree recursively and appends to a single string passed down through the
 * levels. Code that touches the vectors directly must keep them the same length and the keys
 * sorted without repeats.
 */
#include "store/json_value.h"

#include <algorithm>
#include <cmath>

#include "store/double_text.h"

namespace store {

namespace {

void appendString(std::string& out, const std::string& text) {
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

JsonValue JsonValue::array(std::initializer_list<JsonValue> items) {
    JsonValue value;
    value.kind_ = Kind::Array;
    value.values_.assign(items.begin(), items.end());
    return value;
}

// Going through set() is what sorts the members and lets a later duplicate replace an earlier one.
JsonValue JsonValue::object(std::initializer_list<std::pair<std::string, JsonValue>> members) {
    JsonValue value;
    value.kind_ = Kind::Object;
    for (const auto& [key, member] : members) {
        value.set(key, member);
    }
    return value;
}

std::int64_t JsonValue::asSigned() const {
    if (kind_ == Kind::Signed) {
        return signed_;
    }
    return static_cast<std::int64_t>(asUnsigned());
}

// A whole number beyond 2^53 may be rounded, as a double has no room for all its digits.
double JsonValue::asDouble() const {
    switch (kind_) {
        case Kind::Unsigned:
            return static_cast<double>(unsigned_);
        case Kind::Signed:
            return static_cast<double>(signed_);
        case Kind::Real:
            return real_;
        default:
            return 0;
    }
}

// With keys "a" and "c", "b" gives 1 and "d" gives 2, which is past the end, so callers check the
// bound before comparing.
std::size_t JsonValue::place(std::string_view key) const {
    return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) -
                                    keys_.begin());
}

// The pointer leads into values_, so adding or erasing members can leave it dangling.
const JsonValue* JsonValue::find(std::string_view key) const {
    const std::size_t at = place(key);
    return at < keys_.size() && keys_[at] == key ? &values_[at] : nullptr;
}

JsonValue* JsonValue::find(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).find(key));
}

// Any value that is not an array, not just null, is dropped for an empty one first.
void JsonValue::push(JsonValue item) {
    if (!isArray()) {
        *this = array();
    }
    values_.push_back(std::move(item));
}

void JsonValue::set(std::string key, JsonValue value) {
    if (!isObject()) {
        *this = object();
    }
    const std::size_t at = place(key);
    if (at < keys_.size() && keys_[at] == key) {
        values_[at] = std::move(value);
        return;
    }
    // Both inserts use the one offset, found before the key is moved from, so each key stays
    // beside its value.
    const auto offset = static_cast<std::ptrdiff_t>(at);
    keys_.insert(keys_.begin() + offset, std::move(key));
    values_.insert(values_.begin() + offset, std::move(value));
}

bool JsonValue::erase(std::string_view key) {
    // place() also gives a position for an absent key, where another member may stand, so presence
    // is checked first.
    if (find(key) == nullptr) {
        return false;
    }
    const auto offset = static_cast<std::ptrdiff_t>(place(key));
    keys_.erase(keys_.begin() + offset);
    values_.erase(values_.begin() + offset);
    return true;
}

std::string JsonValue::dump(int indent) const {
    std::string out;
    write(out, indent, 0);
    return out;
}

void JsonValue::write(std::string& out, int indent, int depth) const {
    switch (kind_) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += flag_ ? "true" : "false";
            return;
        case Kind::Unsigned:
            out += std::to_string(unsigned_);
            return;
        case Kind::Signed:
            out += std::to_string(signed_);
            return;
        case Kind::Real:
            if (std::isfinite(real_)) {
                appendDouble(out, real_);
            } else {
                out += "null";
            }
            return;
        case Kind::String:
            appendString(out, text_);
            return;
        case Kind::Array:
        case Kind::Object:
            break;
    }
    const bool object = isObject();
    // An empty container stays on one line at any indent.
    if (values_.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        // An indent of 0 still breaks lines, and only a negative one keeps all on one. With indent
        // 2 at depth 1, items start 4 spaces in and the closing bracket 2.
        if (indent >= 0) {
            out += '\n';
            out.append(static_cast<std::size_t>((depth + 1) * indent), ' ');
        }
        if (object) {
            appendString(out, keys_[i]);
            out += indent >= 0 ? ": " : ":";
        }
        values_[i].write(out, indent, depth + 1);
    }
    if (indent >= 0) {
        out += '\n';
        out.append(static_cast<std::size_t>(depth * indent), ' ');
    }
    out += object ? '}' : ']';
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    using Kind = JsonValue::Kind;
    if (a.isNumber() && b.isNumber()) {
        if (a.kind_ == Kind::Real || b.kind_ == Kind::Real) {
            return a.asDouble() == b.asDouble();
        }
        return a.asSigned() == b.asSigned();
    }
    if (a.kind_ != b.kind_) {
        return false;
    }
    switch (a.kind_) {
        case Kind::Bool:
            return a.flag_ == b.flag_;
        case Kind::String:
            return a.text_ == b.text_;
        case Kind::Array:
        case Kind::Object:
            // Sorted keys make the order of insertion irrelevant, and the values compare
            // recursively, so [1] equals [1.0].
            return a.keys_ == b.keys_ && a.values_ == b.values_;
        default:
            return true;  // null
    }
}

}  // namespace store
