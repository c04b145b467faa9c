#pragma once

#include <cstdint>

#include "store/json_value.h"

namespace store {

// The fields of a document as a file kind's fromJson reads them: each throws WrongShape naming
// the field when it is missing, of the wrong type or beyond its limit.
bool flagField(const JsonValue& document, const char* key);
// A whole number from 0 to `most`.
std::int64_t countField(const JsonValue& document, const char* key, std::int64_t most);
double numberField(const JsonValue& document, const char* key);

}  // namespace store
