#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

// Writes `bytes` to `path` whole or not at all, so that a crash or a full disk at any moment
// leaves either the old file or the new one, never a mix: under a temporary name beside it
// (.NAME.XXXXXX), flushed to the disk, then renamed over it. The file is the player's alone
// (0600). A link, a folder or a device in its place is refused, never followed or replaced.
// Returns "" on success, otherwise what went wrong; nothing is then left beside the file.
std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Whether `name` is one of the temporary names writeWholeFile gives a file of the folder:
// what a run cut short between writing and renaming leaves behind.
bool isTemporaryName(const std::string& name);

}  // namespace store
