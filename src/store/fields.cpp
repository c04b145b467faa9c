#include "store/fields.h"

#include <limits>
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

int countField(const nlohmann::json& document, const char* key) {
    const nlohmann::json& value = field(document, key);
    if (!value.is_number_integer() || value.get<long long>() < 0 ||
        value.get<long long>() > std::numeric_limits<int>::max()) {
        wrongType(key, "a whole number from 0");
    }
    return static_cast<int>(value.get<long long>());
}

double numberField(const nlohmann::json& document, const char* key) {
    const nlohmann::json& value = field(document, key);
    if (!value.is_number()) {
        wrongType(key, "a number");
    }
    return value.get<double>();
}

}  // namespace store
