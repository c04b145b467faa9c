/*
 * Opens a file, checks that it is a regular one with something in it, and maps it whole. The
 * descriptor is closed on each way out of the constructor, so the mapping is all that the object
 * owns until its destructor unmaps it.
 */
#include "stage/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace stage::sdl {

namespace {

[[noreturn]] void fail(const std::string& path, const char* reason) {
    throw std::runtime_error("could not read " + path + ": " + reason);
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(path, std::strerror(errno));
    }
    struct stat about {};
    if (::fstat(fd, &about) != 0) {
        // Kept before the close, which may set errno itself.
        const int error = errno;
        ::close(fd);
        fail(path, std::strerror(error));
    }
    if (!S_ISREG(about.st_mode)) {
        ::close(fd);
        fail(path, "not a regular file");
    }
    // Stopped here because mmap refuses a length of zero.
    if (about.st_size <= 0) {
        ::close(fd);
        fail(path, "the file is empty");
    }
    const auto size = static_cast<std::size_t>(about.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    const int error = errno;
    // The mapping keeps the file for itself.
    ::close(fd);
    if (mapped == MAP_FAILED) {
        fail(path, std::strerror(error));
    }
    data_ = static_cast<const std::byte*>(mapped);
    size_ = size;
}

// Needs no check for null: a constructor that threw leaves no object to destroy.
MappedFile::~MappedFile() {
    ::munmap(const_cast<std::byte*>(data_), size_);
}

}  // namespace stage::sdl
