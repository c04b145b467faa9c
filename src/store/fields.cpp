/*
 * Looks up one named value in a parsed document, checks its type or range and returns it as a
 * plain C++ value. A failed check throws WrongShape, whose text Folder::read puts in parentheses
 * after "is not the game's" when it sets the file aside.
 */
#include "store/fields.h"

#include <string>

#include "store/folder.h"

namespace store {

namespace {

const JsonValue& field(const JsonValue& document, const char* key) {
    const JsonValue* found = document.find(key);
    if (found == nullptr) {
        throw WrongShape(std::string("\"") + key + "\" is missing");
    }
    return *found;
}

// `expected` ends the sentence, as in "x" is not a number.
[[noreturn]] void wrongType(const char* key, const char* expected) {
    throw WrongShape(std::string("\"") + key + "\" is not " + expected);
}

}  // namespace

bool flagField(const JsonValue& document, const char* key) {
    const JsonValue& value = field(document, key);
    if (!value.isBool()) {
        wrongType(key, "true or false");
    }
    return value.flag();
}

std::int64_t countField(const JsonValue& document, const char* key, std::int64_t most) {
    const JsonValue& value = field(document, key);
    bool fits = false;
    std::int64_t count = 0;
    // A number written with a minus sign is signed: only "-0" is a count.
    if (value.isUnsigned()) {
        const std::uint64_t n = value.asUnsigned();
        // Compared while still unsigned: 2^63 cast first would turn negative. `most` must not be
        // negative, or its own cast would become a huge limit.
        fits = n <= static_cast<std::uint64_t>(most);
        // The 0 is never returned, since the throw below comes first.
        count = fits ? static_cast<std::int64_t>(n) : 0;
    } else if (value.isWhole()) {
        count = value.asSigned();
        fits = count >= 0 && count <= most;
    }
    if (!fits) {
        throw WrongShape(std::string("\"") + key + "\" is not a whole number from 0 to " +
                         std::to_string(most));
    }
    return count;
}

double numberField(const JsonValue& document, const char* key) {
    const JsonValue& value = field(document, key);
    if (!value.isNumber()) {
        wrongType(key, "a number");
    }
    return value.asDouble();
}

}  // namespace store
