#pragma once

#include <optional>
#include <string>

#include "app/felt_theme.h"
#include "rules/variant.h"

// Where the advertisements come from: the local stand-in, or none at all.
enum class AdsMode { Local, Off };

// Who plays the computer seats: the game's own rules, or the Strong player, which looks ahead.
enum class ComputerPlayers { Classic, Strong };

// The player's own choices, made on the Settings screen and kept between runs in
// settings.json. Each default is the game's own behaviour. Each field has its row in
// settingRows() (app/settings_rows.h), which the screen, the file and the controller read.
struct PlayerSettings {
    // The table's sound switch and the Settings screen's are this one setting.
    bool soundOn = true;
    // How fast the table plays: 0.5, 1, 2 or 4; every wait and glide of the table is divided
    // by it.
    float speed = 1;
    // Clubs green and diamonds blue, so that no two suits share a colour.
    bool fourColourDeck = false;
    // Every text larger.
    bool largePrint = false;
    // The user's row puts its trumps together at its start, highest first, once trump is made.
    bool groupTrumps = false;
    // The table's rules, from the next game on: the points that win, what happens when all
    // pass twice, and whether a maker may play alone.
    ComputerPlayers computers = ComputerPlayers::Classic;
    int pointsToWin = rules::Variant{}.pointsToWin;
    rules::Variant::AllPass allPass = rules::Variant{}.allPass;
    bool aloneAllowed = rules::Variant{}.aloneAllowed;
    // A card is played by a second tap on it, the first only raising it, so that a slip of the
    // thumb gives nothing away.
    bool tapTwice = false;
    // The user's last card, or only legal card, plays itself after the pause a computer seat
    // takes, where a tap would decide nothing.
    bool playForcedCard = false;
    // Cards fade where they would glide, nothing shakes, no confetti falls. In a browser that
    // asks for less motion (prefers-reduced-motion), on from the start.
    bool reduceMotion = false;
    // A short vibration when a card is refused and when the user's turn comes after a wait,
    // where the device can vibrate (a phone's browser).
    bool vibrate = false;
    // The felt of every screen: green, dark, or dark where the device asks for dark colours.
    FeltTheme felt = FeltTheme::Green;

    // The table's rules these settings choose.
    rules::Variant variant() const {
        rules::Variant v;
        v.pointsToWin = pointsToWin;
        v.allPass = allPass;
        v.aloneAllowed = aloneAllowed;
        return v;
    }

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// The speeds the Settings screen offers, slowest first; a kept game's speed is one of them too.
inline constexpr float kSpeeds[] = {0.5f, 1.0f, 2.0f, 4.0f};

// The app's settings: the player's, and those from the command line and the environment,
// which are fixed for a run.
struct AppSettings : PlayerSettings {
    // Opened in the system's browser from the help screen: http, https or file addresses only.
    std::string helpDocumentAddress;
    AdsMode ads = AdsMode::Local;
    // Where the game keeps its files between runs; "" keeps nothing.
    std::string dataFolder;
    // Whether the game in progress is kept in the data folder (a simulation, which plays every
    // game to its end, keeps none).
    bool keepGameInProgress = true;
    // --large-print: large print for this run, whatever the kept setting says.
    bool largePrintForRun = false;
    // The table's rules for this run's new games, whatever the kept settings say.
    std::optional<rules::Variant> rulesForRun;
    // Nothing will draw the screens or read what they show (a simulation): the table then keeps
    // up only what its play reads, and not what only a picture of it would show.
    bool drawsNothing = false;
    // The output's pixels per inch, when the system knows them: sizes what a finger must hit.
    float displayDpi = 160;
    // Output pixels per layout point (a page's devicePixelRatio, --pixel-ratio): the screens
    // are laid out in points, so that a phone's dense screen gets a phone's sizes.
    float pixelRatio = 1;
    // Seconds of the device's own time a frame of the table may spend on the Strong seats'
    // answers, which are then worked out over the frames of the table's pauses; none (a run
    // that no one watches): each answer in one go.
    std::optional<double> thinkingPerFrame;
    // The device asks for dark colours (a browser's prefers-color-scheme: dark): what the
    // felt's Device theme follows. A desktop window cannot tell, and stays green.
    bool deviceDark = false;
};
