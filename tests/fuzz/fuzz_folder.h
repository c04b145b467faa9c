#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// The folder a fuzz target writes each input into, named for the target and the process: in
// memory where the system has a place for it, since every input is written and synced to disk.
inline const std::filesystem::path& fuzzFolder(const char* target) {
    static const std::filesystem::path path = [target] {
        std::error_code error;
        const std::filesystem::path scratch = std::filesystem::is_directory("/dev/shm", error)
                                                  ? "/dev/shm"
                                                  : std::filesystem::temp_directory_path();
        return scratch / (std::string(target) + "-" + std::to_string(::getpid()));
    }();
    return path;
}
