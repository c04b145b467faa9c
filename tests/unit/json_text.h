#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "store/json_value.h"
#include "store/strict_json.h"

// A JSON text that a test or the game wrote, read as the game reads its files: a text it
// refuses fails the test.
inline store::JsonValue readJson(std::string_view text) {
    store::JsonValue document;
    EXPECT_EQ(store::parseStrictJson(text, document), "") << text;
    return document;
}
