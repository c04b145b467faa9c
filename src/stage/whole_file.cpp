#include "stage/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <streambuf>
#include <system_error>
#include <vector>

namespace stage {

namespace fs = std::filesystem;

// Writes straight to the descriptor, keeping the first failure's reason: a standard file
// stream only knows that something failed, and errno is long gone by the time anyone asks.
class WholeFile::Buffer : public std::streambuf {
  public:
    explicit Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

    // Writes what is buffered; false once any write has failed.
    bool drain() {
        const char* next = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        while (failure_ == 0 && left > 0) {
            const ssize_t written = ::write(fd_, next, left);
            if (written < 0) {
                if (errno != EINTR) {
                    failure_ = errno;
                }
                continue;
            }
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        return failure_ == 0;
    }
    int failure() const { return failure_; }

  protected:
    int_type overflow(int_type c) override {
        if (!drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

  private:
    int fd_;
    int failure_ = 0;
    std::array<char, 1 << 16> bytes_{};
};

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// The permissions a new file gets from this process, as if it had been created in place. The
// mask can only be read by setting it; output files are opened before the run's threads start.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A rename is only durable once the folder's entry is on the disk too. A folder that cannot be
// opened or flushed still holds the whole new file, so that is no failure.
void syncFolderOf(const std::string& file) {
    const fs::path path(file);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

WholeFile::WholeFile() = default;

WholeFile::~WholeFile() {
    discard();
}

bool WholeFile::isOpen() const {
    return fd_ >= 0;
}

std::ostream& WholeFile::stream() {
    return *stream_;
}

bool WholeFile::open(const std::string& target, std::string& error) {
    discard();
    std::error_code ec;
    fs::path path(target);
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        // The link stays; what it points to is the file written.
        if (const fs::path real = fs::canonical(path, ec); !ec) {
            path = real;
        }
    }
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = "it is a folder";
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    } else if (fs::is_symlink(fs::symlink_status(path, ec))) {
        // A link to nothing yet: create the file it names.
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, newFileMode());
    } else {
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        // Appended piece by piece: g++ 12 at -O3 sees a false overlap in `"." + name + ...`.
        std::string pattern = (folder / ".").string();
        pattern += path.filename().string();
        pattern += ".XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = ::mkstemp(name.data());
        if (fd_ >= 0) {
            temporary_ = name.data();
            ::fchmod(fd_, exists ? (existing.st_mode & 07777) : newFileMode());
        }
    }
    if (fd_ < 0) {
        error = reason(errno);
        return false;
    }
    target_ = path.string();
    buffer_ = std::make_unique<Buffer>(fd_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return true;
}

bool WholeFile::commit(std::string& error) {
    if (!isOpen()) {
        error = "the file was never opened";
        return false;
    }
    int failure = buffer_->drain() ? 0 : buffer_->failure();
    if (failure == 0 && !temporary_.empty() && ::fsync(fd_) != 0) {
        failure = errno;
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd_) != 0 && failure == 0) {
        failure = errno;
    }
    fd_ = -1;
    if (failure == 0 && !temporary_.empty() &&
        std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        error = reason(failure);
        discard();
        return false;
    }
    if (!temporary_.empty()) {
        syncFolderOf(target_);
    }
    temporary_.clear();
    stream_.reset();
    buffer_.reset();
    return true;
}

void WholeFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    stream_.reset();
    buffer_.reset();
}

}  // namespace stage
