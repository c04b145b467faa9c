#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

// Writes `bytes` to `path` whole or not at all: into a temporary file beside it, flushed to the
// disk, then renamed over the old file, so that a crash or a full disk at any moment leaves
// either the old file or the new one, never a mix. Returns "" on success, otherwise what went
// wrong (the temporary file is then removed).
std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace store
