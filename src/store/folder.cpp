#include "store/folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "stage/platform.h"
#include "store/strict_json.h"
#include "store/time_stamp.h"
#include "store/whole_file.h"

namespace store {

namespace fs = std::filesystem;

namespace {

// No file of the game comes near this; a larger one is not read at all, so that a stray
// multi-gigabyte file in its place costs nothing.
constexpr off_t kLargestFile = 1 << 20;
constexpr mode_t kPrivateFolder = 0700;
constexpr const char* kLockName = ".lock";
constexpr const char* kHeldElsewhere =
    "Partners is open in another window: this one will not keep its games";

bool standsThere(const fs::path& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

// Makes every folder of `path` that is not there, each the player's alone whatever the umask.
std::string makePrivateFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& part : path) {
        made /= part;
        if (standsThere(made)) {
            continue;
        }
        if (::mkdir(made.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
            return std::strerror(errno);
        }
        ::chmod(made.c_str(), kPrivateFolder);
    }
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) {
        return std::strerror(errno);
    }
    return S_ISDIR(s.st_mode) ? "" : "it is not a folder";
}

// The whole of a plain file, never through a link. Returns "" or what is wrong with what stands
// there; `unreadable` is set when the system would not let it be read.
std::string readPlainFile(const fs::path& file, std::string& bytes, bool& unreadable) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            return "is a link, which the game does not follow";
        }
        unreadable = true;
        return std::strerror(errno);
    }
    struct stat s {};
    std::string problem;
    if (::fstat(fd, &s) != 0) {
        unreadable = true;
        problem = std::strerror(errno);
    } else if (S_ISDIR(s.st_mode)) {
        problem = "is a folder, not a file";
    } else if (!S_ISREG(s.st_mode)) {
        problem = "is not a plain file";
    } else if (s.st_size > kLargestFile) {
        problem = "is far too large to be the game's";
    }
    std::vector<char> buffer(1 << 16);
    while (problem.empty()) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            unreadable = true;
            problem = std::strerror(errno);
        } else if (got == 0) {
            break;
        } else if (bytes.size() + static_cast<std::size_t>(got) > kLargestFile) {
            problem = "is far too large to be the game's";
        } else {
            bytes.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return problem;
}

}  // namespace

Folder::Folder(stage::Platform& platform, fs::path path)
    : platform_(platform), path_(std::move(path)) {
    if (path_.empty()) {
        keeping_ = false;
        return;
    }
    open();
}

Folder::~Folder() {
    if (lockFile_ >= 0) {
        ::close(lockFile_);
    }
}

void Folder::open() {
    if (const std::string problem = makePrivateFolders(path_); !problem.empty()) {
        stopKeeping(problem);
        return;
    }
    if (::access(path_.c_str(), W_OK | X_OK) != 0) {
        stopKeeping(std::strerror(errno));
        return;
    }
    if (!lock()) {
        keeping_ = false;
        heldElsewhere_ = true;
        platform_.log(std::string("data: ") + kHeldElsewhere + " (" + path_.string() + ")");
        return;
    }
    removeLitter();
}

bool Folder::lock() {
    if (platform_.dataFolderHeldElsewhere()) {
        return false;
    }
    lockFile_ =
        ::open((path_ / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFile_ < 0) {
        // A lock file that cannot be made (a link in its place) leaves the folder to the
        // platform's own guard.
        return true;
    }
    while (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ::close(lockFile_);
            lockFile_ = -1;
            return false;
        }
        if (errno != EINTR) {
            return true;  // a file system without locks: nothing to learn from it
        }
    }
    return true;
}

void Folder::removeLitter() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (isTemporaryName(name) && entry.is_regular_file(error) && !entry.is_symlink(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

std::string Folder::trouble() const {
    if (heldElsewhere_) {
        return kHeldElsewhere;
    }
    if (!unusable_.empty()) {
        return "Your games are not kept: the game's folder cannot be written (" + unusable_ + ")";
    }
    if (!failedWrites_.empty()) {
        return "Not all of your games can be kept: " + failedWrites_.begin()->second;
    }
    if (const std::string problem = platform_.persistProblem(); !problem.empty()) {
        return "Your games are not kept: the browser refused to store them (" + problem + ")";
    }
    return {};
}

void Folder::read(const std::string& name, int version,
                  const std::function<void(const JsonValue&)>& decode) {
    lastLoadFailed_ = false;
    if (path_.empty()) {
        return;
    }
    const fs::path file = path_ / name;
    if (!standsThere(file)) {
        return;  // never written: a fresh start, nothing to say
    }
    std::string bytes;
    if (const std::string problem = readPlainFile(file, bytes, lastLoadFailed_); !problem.empty()) {
        if (lastLoadFailed_) {
            // Not the file's fault, so it stays where it is.
            platform_.log("data: cannot read " + file.string() + " (" + problem +
                          "); starting it fresh");
        } else {
            setAside(name, problem);
        }
        return;
    }
    if (bytes.empty()) {
        setAside(name, "is empty");
        return;
    }
    JsonValue document;
    if (const std::string problem = parseStrictJson(bytes, document); !problem.empty()) {
        setAside(name, problem);
        return;
    }
    const JsonValue* found = document.find("version");
    if (found == nullptr || !found->isWhole()) {
        setAside(name, "is not the game's (no version number)");
        return;
    }
    const std::int64_t fileVersion = found->asSigned();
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
    // Whatever a decoder meets is the file's damage, never the game's end.
    try {
        decode(document);
    } catch (const WrongShape& e) {
        setAside(name, std::string("is not the game's (") + e.what() + ")");
    } catch (const std::exception&) {
        setAside(name, "is not the game's (a value of the wrong kind)");
    }
}

bool Folder::write(const std::string& name, int version, JsonValue document) {
    document.set("version", version);
    const std::string problem = writeWholeFile(path_ / name, document.dump(2) + "\n");
    if (problem.empty()) {
        if (failedWrites_.erase(name) > 0) {
            platform_.log("data: " + (path_ / name).string() + " is kept again");
        }
        changed();
        return true;
    }
    failedWrites_[name] = problem;
    // Said once for each kind of failure: a full disk fails every save until space is made.
    if (saidFailures_.insert(problem).second) {
        platform_.log("data: " + (path_ / name).string() + " " + problem +
                      "; the game plays on and tries again at the next save");
    }
    return false;
}

void Folder::removeFile(const std::string& name) {
    std::error_code error;
    if (keeping_ && fs::remove(path_ / name, error)) {
        changed();
    }
}

void Folder::setAside(const std::string& name, const std::string& why) {
    const fs::path file = path_ / name;
    if (!keeping_) {
        // Another copy of the game owns the folder, or nothing can be moved in it.
        platform_.log("data: " + file.string() + " " + why + "; left where it is, started fresh");
        return;
    }
    const std::string stem =
        name + ".bad-" +
        timeStamp(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    std::string aside = stem;
    // Only this run writes in the folder, so a name found free stays free until the rename.
    for (int n = 2; standsThere(path_ / aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::rename(file, path_ / aside, error);
    if (error) {
        platform_.log("data: " + file.string() + " " + why +
                      "; starting it fresh, but it cannot be moved aside (" + error.message() +
                      ")");
        return;
    }
    platform_.log("data: " + file.string() + " " + why + "; moved aside as " + aside +
                  " and started fresh");
    changed();
}

void Folder::stopKeeping(const std::string& why) {
    keeping_ = false;
    unusable_ = why;
    platform_.log("data: cannot write in " + path_.string() + " (" + why +
                  "); the game plays on, but nothing will be kept");
}

void Folder::changed() {
    platform_.persistFiles();
}

}  // namespace store
