#pragma once

#include <nlohmann/json.hpp>

#include "app/settings.h"

// settings.json: the player's settings, as the data folder keeps them.
struct SettingsFile {
    using Value = PlayerSettings;
    static constexpr const char* kName = "settings.json";
    static constexpr int kVersion = 1;
    static nlohmann::json toJson(const Value& settings);
    static Value fromJson(const nlohmann::json& document);
};
