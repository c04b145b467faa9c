#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

// Writes `bytes` to `path` whole or not at all (see stage::WholeFile), so that a crash or a full
// disk at any moment leaves either the old file or the new one, never a mix. Returns "" on
// success, otherwise what went wrong; nothing is then left beside the file.
std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace store
