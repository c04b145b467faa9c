#pragma once

#include <filesystem>
#include <string>

// The help document's address: --help-url when given, else PARTNERS_HELP_URL, else the help
// page installed with the game, found from the folder the game's program lies in.
std::string helpDocumentAddress(const std::string& fromCommandLine,
                                const std::filesystem::path& gameDirectory);

// The folder of the running program.
std::filesystem::path programDirectory(const char* argv0);
