#pragma once

#include <nlohmann/json.hpp>

#include "app/settings.h"

// settings.json: the player's settings, as the data folder keeps them, one field for each of
// settingRows(). A file without some field (written before that setting existed) reads it as
// its default; a field of a value the row does not offer makes the file not the game's.
// Fields no row knows (written by a newer game) are passed over.
struct SettingsFile {
    using Value = PlayerSettings;
    static constexpr const char* kName = "settings.json";
    static constexpr int kVersion = 1;
    static nlohmann::json toJson(const Value& settings);
    static Value fromJson(const nlohmann::json& document);
};
