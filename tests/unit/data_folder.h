#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stage/headless/headless_platform.h"

// A fresh, empty folder of the test's own under the system's temporary folder, removed with
// everything in it when the test is over (made writable again first, should a test have taken
// that away).
class DataFolder {
  public:
    explicit DataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("partners-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The names in the folder that begin with `prefix`.
    int countStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            n += entry.path().filename().string().rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

  private:
    std::filesystem::path path_;
};

// The lines the data folder wrote to the log ("data: ..."), in order.
inline std::vector<std::string> dataLines(const stage::HeadlessPlatform& platform) {
    std::vector<std::string> lines;
    for (const std::string& line : platform.logLines()) {
        if (line.rfind("data: ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}
