#include "store/fields.h"

#include <string>

#include "store/folder.h"

namespace store {

namespace {

const nlohmann::json& field(const nlohmann::json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end()) {
        throw WrongShape(std::string("\"") + key + "\" is missing");
    }
    return *found;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
    throw WrongShape(std::string("\"") + key + "\" is not " + expected);
}

}  // namespace

bool flagField(const nlohmann::json& document, const char* key) {
    const nlohmann::json& value = field(document, key);
    if (!value.is_boolean()) {
        wrongType(key, "true or false");
    }
    return value.get<bool>();
}

std::int64_t countField(const nlohmann::json& document, const char* key, std::int64_t most) {
    const nlohmann::json& value = field(document, key);
    bool fits = false;
    std::int64_t count = 0;
    // The reader keeps a number from 0 up as unsigned, a negative one as signed.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        fits = n <= static_cast<std::uint64_t>(most);
        count = fits ? static_cast<std::int64_t>(n) : 0;
    } else if (value.is_number_integer()) {
        count = value.get<std::int64_t>();
        fits = count >= 0 && count <= most;
    }
    if (!fits) {
        throw WrongShape(std::string("\"") + key + "\" is not a whole number from 0 to " +
                         std::to_string(most));
    }
    return count;
}

double numberField(const nlohmann::json& document, const char* key) {
    const nlohmann::json& value = field(document, key);
    if (!value.is_number()) {
        wrongType(key, "a number");
    }
    return value.get<double>();
}

}  // namespace store
