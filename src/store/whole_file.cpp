#include "store/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace store {

namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX

bool writeAll(int fd, std::string_view bytes, int& failure) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is only durable once the folder's entry is on the disk too. A folder that cannot be
// opened or flushed still holds the whole new file, so that is no failure.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode)) {
            return "cannot write: it is a link, which the game does not follow";
        }
        if (S_ISDIR(existing.st_mode)) {
            return "cannot write: it is a folder";
        }
        if (!S_ISREG(existing.st_mode)) {
            return "cannot write: it is not a plain file";
        }
    }
    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::string pattern = (folder / ".").string();
    pattern += path.filename().string();
    pattern += ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return std::string("cannot write: ") + std::strerror(errno);
    }
    int failure = 0;
    if (::fchmod(fd, kPrivateFile) != 0) {
        failure = errno;
    }
    if (failure == 0 && writeAll(fd, bytes, failure) && ::fsync(fd) != 0) {
        failure = errno;
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(name.data(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(name.data());
        return std::string("cannot write: ") + std::strerror(failure);
    }
    syncFolder(folder);
    return {};
}

bool isTemporaryName(const std::string& name) {
    // ".NAME.json.XXXXXX": a dot, a name that ends in .json, a dot and mkstemp's six.
    const std::size_t cut = name.size() >= kRandomPart + 1 ? name.size() - kRandomPart - 1 : 0;
    return name.size() > kRandomPart + 7 && name[0] == '.' && name[cut] == '.' &&
           name.compare(cut - 5, 5, ".json") == 0;
}

}  // namespace store
