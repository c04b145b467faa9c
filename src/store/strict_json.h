#pragma once

#include <string>
#include <string_view>

#include "store/json_value.h"

namespace store {

// Reads `bytes` as one JSON document into `document`, as strictly as a kept file is read:
// besides what is not JSON, a number too large for a double, a key given twice in one object
// and a nesting far deeper than any file of the game are refused, since the game never writes
// them. Returns "" or why it is refused, as it follows a file's name in a line of the log ("is
// damaged or cut short (...)").
std::string parseStrictJson(std::string_view bytes, JsonValue& document);

}  // namespace store
