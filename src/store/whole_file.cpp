#include "store/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace store {

namespace {

std::string failure(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// write() may take fewer bytes than asked, or be interrupted by a signal.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failure("cannot create the temporary file");
    }
    std::string problem;
    if (!writeAll(fd, bytes)) {
        problem = failure("cannot write");
    } else if (::fsync(fd) != 0) {
        problem = failure("cannot flush");
    }
    if (::close(fd) != 0 && problem.empty()) {
        problem = failure("cannot close");
    }
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        problem = failure("cannot rename");
    }
    if (!problem.empty()) {
        ::unlink(temporary.c_str());
        return problem;
    }
    // The rename itself is only durable once the folder's entry is on the disk too. A folder
    // that cannot be opened or flushed still holds the whole new file.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace store
