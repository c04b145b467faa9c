#include "app/settings_file.h"

#include <algorithm>

#include "app/settings_rows.h"
#include "store/folder.h"

nlohmann::json SettingsFile::toJson(const Value& settings) {
    nlohmann::json document = nlohmann::json::object();
    for (const SettingRow& row : settingRows()) {
        const std::size_t chosen = row.chosen(settings);
        // A value no row offers cannot be read back; left out, it reads as its default.
        if (chosen < row.options.size()) {
            document[row.key] = row.options[chosen].kept;
        }
    }
    return document;
}

SettingsFile::Value SettingsFile::fromJson(const nlohmann::json& document) {
    Value settings;
    for (const SettingRow& row : settingRows()) {
        const auto found = document.find(row.key);
        // Written before the setting existed: it starts at its default, and the rest are read.
        if (found == document.end()) {
            continue;
        }
        const auto& options = row.options;
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const SettingOption& o) { return o.kept == *found; });
        // Only a value the screen offers: any other would be a choice nobody made.
        if (option == options.end()) {
            throw store::WrongShape("\"" + row.key + "\" is not " + row.keptValues());
        }
        row.choose(settings, static_cast<std::size_t>(option - options.begin()));
    }
    return settings;
}
