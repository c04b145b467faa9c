#include "store/folder.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "stage/platform.h"
#include "store/whole_file.h"

namespace store {

namespace fs = std::filesystem;

namespace {

// No file of the game comes near this; a larger one is not read at all, so that a stray
// multi-gigabyte file in its place costs nothing.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// The moment in UTC, to the second, as it reads in a file name: 20261223T184501Z.
std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

Folder::Folder(stage::Platform& platform, fs::path path)
    : platform_(platform), path_(std::move(path)) {
    if (path_.empty()) {
        keeping_ = false;
        return;
    }
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) {
        stopKeeping(error.message());
    } else if (::access(path_.c_str(), W_OK | X_OK) != 0) {
        stopKeeping(std::strerror(errno));
    }
}

void Folder::read(const std::string& name, int version,
                  const std::function<void(const nlohmann::json&)>& decode) {
    if (path_.empty()) {
        return;
    }
    const fs::path file = path_ / name;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return;  // never written: a fresh start, nothing to say
    }
    if (error) {
        platform_.log("data: cannot look at " + file.string() + " (" + error.message() +
                      "); starting it fresh");
        return;
    }
    if (status.type() == fs::file_type::directory) {
        setAside(name, "is a folder, not a file");
        return;
    }
    if (status.type() != fs::file_type::regular) {
        setAside(name, "is not a plain file");
        return;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > kLargestFile) {
        setAside(name, "is far too large to be the game's");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (error || in.bad() || !in.is_open()) {
        // Not the file's fault, so it stays where it is.
        platform_.log("data: cannot read " + file.string() + "; starting it fresh");
        return;
    }
    if (bytes.empty()) {
        setAside(name, "is empty");
        return;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& e) {
        setAside(name,
                 "is damaged or cut short (not valid JSON at byte " + std::to_string(e.byte) + ")");
        return;
    }
    const auto found = document.is_object() ? document.find("version") : document.end();
    if (found == document.end() || !found->is_number_integer()) {
        setAside(name, "is not the game's (no version number)");
        return;
    }
    const auto fileVersion = found->get<long long>();
    if (fileVersion > version) {
        setAside(name, "is from a newer version of the game (version " +
                           std::to_string(fileVersion) + "; this one reads up to " +
                           std::to_string(version) + ")");
        return;
    }
    if (fileVersion < 1) {
        setAside(name, "is not the game's (version " + std::to_string(fileVersion) + ")");
        return;
    }
    try {
        decode(document);
    } catch (const WrongShape& e) {
        setAside(name, std::string("is not the game's (") + e.what() + ")");
    }
}

void Folder::write(const std::string& name, int version, nlohmann::json document) {
    document["version"] = version;
    const std::string problem = writeWholeFile(path_ / name, document.dump(2) + "\n");
    if (!problem.empty()) {
        stopKeeping(name + ": " + problem);
        return;
    }
    changed();
}

void Folder::removeFile(const std::string& name) {
    std::error_code error;
    if (keeping_ && fs::remove(path_ / name, error)) {
        changed();
    }
}

void Folder::setAside(const std::string& name, const std::string& why) {
    const std::string stem = name + ".bad-" + timeStamp();
    std::string aside = stem;
    std::error_code error;
    for (int n = 2; fs::exists(path_ / aside, error) && n < 100; ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    fs::rename(path_ / name, path_ / aside, error);
    if (error) {
        platform_.log("data: " + (path_ / name).string() + " " + why +
                      "; starting it fresh, but it cannot be moved aside (" + error.message() +
                      ")");
        return;
    }
    platform_.log("data: " + (path_ / name).string() + " " + why + "; moved aside as " + aside +
                  " and started fresh");
    changed();
}

void Folder::stopKeeping(const std::string& why) {
    if (!keeping_) {
        return;
    }
    keeping_ = false;
    platform_.log("data: cannot write in " + path_.string() + " (" + why +
                  "); the game plays on, but nothing will be kept");
}

void Folder::changed() {
    platform_.persistFiles();
}

}  // namespace store
