#pragma once

#include <string>

// The help document's address: --help-url when given, else PARTNERS_HELP_URL, else the help
// page installed with the game, found from where the game itself lies.
std::string helpDocumentAddress(const std::string& fromCommandLine, const char* argv0);
