#include "app/settings_file.h"

#include <algorithm>

#include "app/settings_rows.h"
#include "store/folder.h"

store::JsonValue SettingsFile::toJson(const Value& settings) {
    store::JsonValue document = store::JsonValue::object();
    for (const SettingRow& row : settingRows()) {
        const std::size_t chosen = row.chosen(settings);
        // A value no row offers cannot be read back; left out, it reads as its default.
        if (chosen < row.options.size()) {
            document.set(row.key, row.options[chosen].kept);
        }
    }
    return document;
}

SettingsFile::Value SettingsFile::fromJson(const store::JsonValue& document) {
    Value settings;
    for (const SettingRow& row : settingRows()) {
        const store::JsonValue* found = document.find(row.key);
        // Written before the setting existed: it starts at its default, and the rest are read.
        if (found == nullptr) {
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
