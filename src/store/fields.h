#pragma once

#include <nlohmann/json.hpp>

namespace store {

// The fields of a document as a file kind's fromJson reads them: each throws WrongShape naming
// the field when it is missing or of the wrong type.
bool flagField(const nlohmann::json& document, const char* key);
// A whole number from 0 to 2^31 - 1.
int countField(const nlohmann::json& document, const char* key);
double numberField(const nlohmann::json& document, const char* key);

}  // namespace store
