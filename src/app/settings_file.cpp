#include "app/settings_file.h"

#include <algorithm>
#include <iterator>

#include "store/fields.h"
#include "store/folder.h"

nlohmann::json SettingsFile::toJson(const Value& settings) {
    return {
        {"soundOn", settings.soundOn},
        {"speed", settings.speed},
        {"fourColourDeck", settings.fourColourDeck},
        {"largePrint", settings.largePrint},
        {"groupTrumps", settings.groupTrumps},
    };
}

SettingsFile::Value SettingsFile::fromJson(const nlohmann::json& document) {
    Value settings;
    settings.soundOn = store::flagField(document, "soundOn");
    const double speed = store::numberField(document, "speed");
    // Only the speeds the screen offers: any other would be a pace nobody chose.
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) {
        throw store::WrongShape("\"speed\" is not 0.5, 1, 2 or 4");
    }
    settings.speed = static_cast<float>(speed);
    settings.fourColourDeck = store::flagField(document, "fourColourDeck");
    settings.largePrint = store::flagField(document, "largePrint");
    settings.groupTrumps = store::flagField(document, "groupTrumps");
    return settings;
}
