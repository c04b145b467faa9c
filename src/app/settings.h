#pragma once

#include <string>

// Where the advertisements come from: the local stand-in, or none at all.
enum class AdsMode { Local, Off };

// The app's settings, fixed for a run: from the command line and the environment.
struct AppSettings {
    // Opened in the system's browser from the help screen: http, https or file addresses only.
    std::string helpDocumentAddress;
    AdsMode ads = AdsMode::Local;
    // Every text 1.3 times larger; the screens' designs make room for it.
    bool largePrint = false;
    // The output's pixels per inch, when the system knows them: sizes what a finger must hit.
    float displayDpi = 160;
};
