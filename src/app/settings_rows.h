#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "store/json_value.h"

// One of the values a setting may take: the words its button shows and how settings.json
// keeps it.
struct SettingOption {
    std::string label;      // "×0.5"; a switch's two are "Off" and "On"
    store::JsonValue kept;  // false, 0.5, "strong": never the label, which may be reworded
};

// One of the player's settings, as the Settings screen shows it, settings.json keeps it and the
// Settings controller changes it: all three read these rows, and know no setting by name. A
// new setting is its field in PlayerSettings (with its default) and a row in settingRows().
struct SettingRow {
    // A switch is one button, "On" or "Off", that turns its setting over at each tap. A choice
    // is a button for each of a few named values, the chosen one lit.
    enum class Control { Switch, Choice };

    std::string name;  // the row's words on the screen: "Sound"
    std::string key;   // its field in settings.json: "soundOn"
    // Its objects' tags begin with it: NAMEName for its words, then NAMESwitch for a switch,
    // or NAME and the option's kept value for each button of a choice ("speed0.5").
    std::string tag;
    Control control = Control::Switch;
    std::vector<SettingOption> options;  // a switch's are off, then on
    // Which of the options the settings hold (options.size() for none of them), and making
    // them hold one.
    std::function<std::size_t(const PlayerSettings&)> chosen;
    std::function<void(PlayerSettings&, std::size_t)> choose;

    // What the row says while the game can make no sound, if that changes its meaning.
    std::string nameWhileSilent;
    // Beside its control: the four aces, in the colours the cards have now.
    bool showsAces = false;

    // The tag of the button of option `option`: the switch itself, whatever it shows.
    std::string buttonTag(std::size_t option) const;
    // How a setting's value reads in a message: "true or false", "0.5, 1, 2 or 4".
    std::string keptValues() const;
};

// Every setting, in the order the screen lists them.
std::span<const SettingRow> settingRows();

// The two kinds of row, for settingRows() and the tests: a switch of a field that is on or off,
// and a choice among a few values of a field, each with its words and its kept form, as in
//     oneOf<int>("Points to win", "pointsToWin", "points", &PlayerSettings::pointsToWin,
//                {{5, "5", 5}, {7, "7", 7}, {10, "10", 10}})
SettingRow onOff(std::string name, std::string key, std::string tag, bool PlayerSettings::*field);

template <class T>
struct SettingChoice {
    T value;
    std::string label;
    store::JsonValue kept;
};

template <class T>
SettingRow oneOf(std::string name, std::string key, std::string tag, T PlayerSettings::*field,
                 const std::vector<SettingChoice<T>>& choices) {
    SettingRow row;
    row.name = std::move(name);
    row.key = std::move(key);
    row.tag = std::move(tag);
    row.control = SettingRow::Control::Choice;
    std::vector<T> values;
    for (const SettingChoice<T>& c : choices) {
        row.options.push_back({c.label, c.kept});
        values.push_back(c.value);
    }
    row.chosen = [field, values](const PlayerSettings& s) -> std::size_t {
        return static_cast<std::size_t>(std::find(values.begin(), values.end(), s.*field) -
                                        values.begin());
    };
    row.choose = [field, values](PlayerSettings& s, std::size_t option) {
        s.*field = values.at(option);
    };
    return row;
}
