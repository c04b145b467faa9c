#pragma once

#include "app/settings.h"
#include "store/json_value.h"

// settings.json: the player's settings, as the data folder keeps them, one field for each of
// settingRows(). A file without some field (written before that setting existed) reads it as
// its default; a field of a value the row does not offer makes the file not the game's.
// Fields no row knows (written by a newer game) are passed over.
struct SettingsFile {
    using Value = PlayerSettings;
    static constexpr const char* kName = "settings.json";
    static constexpr int kVersion = 1;
    static store::JsonValue toJson(const Value& settings);
    static Value fromJson(const store::JsonValue& document);
};
