/*
 * Builds the list of rows through which settings are shown, kept and changed. settingRows() makes
 * it on its first call by way of makeRows(), and callers get a view of that one list afterwards. A
 * row holds no setting itself: its functions remember which field they serve and work on whatever
 * PlayerSettings they are given. Tags and messages are made from an option's kept value, so
 * rewording a label leaves both unchanged.
 */
#include "app/settings_rows.h"

#include <cmath>
#include <utility>

namespace {

// The speeds a game may have: the Settings screen's choices, "×0.5" to "×4", kept as the
// numbers they are (1, not 1.0).
std::vector<SettingChoice<float>> speeds() {
    std::vector<SettingChoice<float>> choices;
    for (const float speed : kSpeeds) {
        // The label is built from the kept form, so the two agree: 2 equals its floor and gives 2
        // and "×2", while 0.5 does not and stays 0.5 and "×0.5".
        const store::JsonValue kept = speed == std::floor(speed)
                                          ? store::JsonValue(static_cast<int>(speed))
                                          : store::JsonValue(speed);
        choices.push_back({speed, "\u00d7" + kept.dump(), kept});
    }
    return choices;
}

std::vector<SettingRow> makeRows() {
    SettingRow sound = onOff("Sound", "soundOn", "sound", &PlayerSettings::soundOn);
    // Switched on, it still gives no sound when muted or without an audio device.
    sound.nameWhileSilent = "Sound (silent)";
    SettingRow deck =
        onOff("Four-colour deck", "fourColourDeck", "deck", &PlayerSettings::fourColourDeck);
    deck.showsAces = true;
    return {
        std::move(sound),
        oneOf("Speed", "speed", "speed", &PlayerSettings::speed, speeds()),
        std::move(deck),
        onOff("Large print", "largePrint", "print", &PlayerSettings::largePrint),
        onOff("Trumps together, highest first", "groupTrumps", "trumps",
              &PlayerSettings::groupTrumps),
        oneOf<ComputerPlayers>("Computer players", "computers", "computers",
                               &PlayerSettings::computers,
                               {{ComputerPlayers::Classic, "Classic", "classic"},
                                {ComputerPlayers::Strong, "Strong", "strong"}}),
        oneOf<int>("Points to win", "pointsToWin", "points", &PlayerSettings::pointsToWin,
                   {{5, "5", 5}, {7, "7", 7}, {10, "10", 10}}),
        oneOf<rules::Variant::AllPass>(
            "When all pass", "allPass", "allPass", &PlayerSettings::allPass,
            {{rules::Variant::AllPass::DealAgain, "Deal again", "dealAgain"},
             {rules::Variant::AllPass::DealerNames, "Dealer names", "dealerNames"}}),
        onOff("Playing alone", "aloneAllowed", "alone", &PlayerSettings::aloneAllowed),
        onOff("Tap twice to play", "tapTwice", "tapTwice", &PlayerSettings::tapTwice),
        onOff("Play a forced card by itself", "playForcedCard", "forced",
              &PlayerSettings::playForcedCard),
        onOff("Reduce motion", "reduceMotion", "motion", &PlayerSettings::reduceMotion),
        onOff("Vibrate", "vibrate", "vibrate", &PlayerSettings::vibrate),
        oneOf<FeltTheme>("Felt", "felt", "felt", &PlayerSettings::felt,
                         {{FeltTheme::Green, "Green", "green"},
                          {FeltTheme::Dark, "Dark", "dark"},
                          {FeltTheme::Device, "Auto", "device"}}),
    };
}

}  // namespace

SettingRow onOff(std::string name, std::string key, std::string tag, bool PlayerSettings::*field) {
    SettingRow row;
    row.name = std::move(name);
    row.key = std::move(key);
    row.tag = std::move(tag);
    row.control = SettingRow::Control::Switch;
    // The order is relied on below: chosen gives 1 for a true field, and choose stores true for
    // option 1 and false for any other index.
    row.options = {{"Off", false}, {"On", true}};
    row.chosen = [field](const PlayerSettings& s) -> std::size_t { return s.*field ? 1 : 0; };
    row.choose = [field](PlayerSettings& s, std::size_t option) { s.*field = option == 1; };
    return row;
}

std::string SettingRow::buttonTag(std::size_t option) const {
    if (control == Control::Switch) {
        return tag + "Switch";
    }
    // Throws std::out_of_range for an index past the options, so the "none of them" result of
    // chosen must not be passed here for a choice.
    const store::JsonValue& kept = options.at(option).kept;
    // A string is taken as bare text because dump() would put quotes into the tag.
    return tag + (kept.isString() ? kept.text() : kept.dump());
}

std::string SettingRow::keptValues() const {
    if (control == Control::Switch) {
        return "true or false";
    }
    std::string text;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0) {
            // With three options, i = 1 adds ", " and i = 2, the last, adds " or ", which gives
            // "5, 7 or 10".
            text += i + 1 == options.size() ? " or " : ", ";
        }
        text += options[i].kept.dump();
    }
    return text;
}

std::span<const SettingRow> settingRows() {
    // Built once and never changed, so spans and references to rows stay good while the program
    // runs.
    static const std::vector<SettingRow> rows = makeRows();
    return rows;
}
