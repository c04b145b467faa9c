#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace stage {
class Platform;
}

namespace store {

// Thrown by a file kind's fromJson when the document is JSON but not what the game writes; the
// message says what is wrong, as in "\"won\" is not a whole number".
struct WrongShape : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder where the game keeps its files between runs: one JSON object per file, each with
// the "version" of its layout. A kind of file is a small struct:
//
//     struct StatisticsFile {
//         using Value = Statistics;
//         static constexpr const char* kName = "statistics.json";
//         static constexpr int kVersion = 1;  // the newest layout this game reads and writes
//         static nlohmann::json toJson(const Value&);
//         static Value fromJson(const nlohmann::json&);  // throws WrongShape
//     };
//
// and then folder.load<StatisticsFile>(), folder.save<StatisticsFile>(value) and
// folder.remove<StatisticsFile>() are all there is to it.
//
// Every file is written whole or not at all. A file that cannot be the game's (damaged, cut
// short, empty, of a newer version, of another shape, a folder in its place) is moved aside as
// NAME.bad-TIME with one line in the log naming it and why, and reads as absent, so the game
// starts that part fresh and the other files stay as they are. A folder that cannot be written
// is said once; the game plays on and keeps nothing.
class Folder {
  public:
    // An empty path keeps nothing and says nothing: a run that was given no folder.
    Folder(stage::Platform& platform, std::filesystem::path path);

    // Whether what is saved now reaches the disk.
    bool keeping() const { return keeping_; }
    const std::filesystem::path& path() const { return path_; }

    template <class File>
    std::optional<typename File::Value> load() {
        std::optional<typename File::Value> value;
        read(File::kName, File::kVersion,
             [&value](const nlohmann::json& document) { value = File::fromJson(document); });
        return value;
    }
    template <class File>
    void save(const typename File::Value& value) {
        if (keeping_) {
            write(File::kName, File::kVersion, File::toJson(value));
        }
    }
    template <class File>
    void remove() {
        removeFile(File::kName);
    }
    // A file that read well but that the game cannot use after all: moved aside as one that
    // cannot be the game's, with one line in the log saying why.
    template <class File>
    void setAside(const std::string& why) {
        if (!path_.empty()) {
            setAside(File::kName, why);
        }
    }

  private:
    void read(const std::string& name, int version,
              const std::function<void(const nlohmann::json&)>& decode);
    void write(const std::string& name, int version, nlohmann::json document);
    void removeFile(const std::string& name);
    // Moves a file that is not the game's out of the way, saying so in one line.
    void setAside(const std::string& name, const std::string& why);
    void stopKeeping(const std::string& why);
    // Every change to the folder ends here, so a platform that must be told to persist files
    // (a web page's storage) hears of each one.
    void changed();

    stage::Platform& platform_;
    std::filesystem::path path_;
    bool keeping_ = true;
};

}  // namespace store
