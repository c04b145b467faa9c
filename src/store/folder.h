#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "store/json_value.h"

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
//     struct SettingsFile {
//         using Value = PlayerSettings;
//         static constexpr const char* kName = "settings.json";
//         static constexpr int kVersion = 1;  // the newest layout this game reads and writes
//         static JsonValue toJson(const Value&);
//         static Value fromJson(const JsonValue&);  // throws WrongShape
//     };
//
// and then folder.load<SettingsFile>(), folder.save<SettingsFile>(value) and
// folder.remove<SettingsFile>() are all there is to it.
//
// One copy of the game writes in a folder at a time: the first holds a lock on it for its whole
// run, and a second one reads what is there but writes nothing and says so. Every file is
// written whole or not at all, and is the player's alone; a write that fails is that write's
// failure alone, said once for each kind of failure, and the next save tries again. A file
// that cannot be the game's (damaged, cut short, empty, of a newer version, of another shape,
// holding a value beyond its limits, a link or a folder in its place) is moved aside as
// NAME.bad-TIME, never over an earlier one, with one line in the log naming it and why, and
// reads as absent, so the game starts that part fresh and the other files stay as they are.
class Folder {
  public:
    // An empty path keeps nothing and says nothing: a run that was given no folder. A folder
    // that is not there is made, the player's alone.
    Folder(stage::Platform& platform, std::filesystem::path path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Whether this run writes in the folder at all.
    bool keeping() const { return keeping_; }
    const std::filesystem::path& path() const { return path_; }
    // One line for the player when not everything played is kept: another copy of the game
    // holds the folder, it cannot be written, or a file's last write failed. "" when all is.
    std::string trouble() const;
    // Whether the last load found a file that the system would not let it read (not the
    // file's fault: it stays where it is), so that nothing is known of what it holds.
    bool lastLoadFailed() const { return lastLoadFailed_; }

    template <class File>
    std::optional<typename File::Value> load() {
        std::optional<typename File::Value> value;
        read(File::kName, File::kVersion,
             [&value](const JsonValue& document) { value = File::fromJson(document); });
        return value;
    }
    // True when the file now holds `value`.
    template <class File>
    bool save(const typename File::Value& value) {
        return keeping_ && write(File::kName, File::kVersion, File::toJson(value));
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
    void open();
    // Takes the folder for this run; false when another copy of the game has it.
    bool lock();
    // Removes what writers cut short left behind: only this run writes here now.
    void removeLitter();
    void read(const std::string& name, int version,
              const std::function<void(const JsonValue&)>& decode);
    bool write(const std::string& name, int version, JsonValue document);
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
    bool heldElsewhere_ = false;
    std::string unusable_;  // why the folder cannot be written, when it cannot
    int lockFile_ = -1;
    bool lastLoadFailed_ = false;
    std::map<std::string, std::string> failedWrites_;  // each file whose last write failed: why
    std::set<std::string> saidFailures_;               // each kind of failure said so far
};

}  // namespace store
