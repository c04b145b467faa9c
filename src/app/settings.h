#pragma once

#include <string>

// Where the advertisements come from: the local stand-in, or none at all.
enum class AdsMode { Local, Off };

// The app's settings, fixed for a run: from the command line and the environment.
struct AppSettings {
    // Opened in the system's browser from the help screen: http, https or file addresses only.
    std::string helpDocumentAddress;
    AdsMode ads = AdsMode::Local;
};
