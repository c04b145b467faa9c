#pragma once

#include <cstddef>
#include <string>

namespace stage::sdl {

// A whole file mapped read-only into memory for as long as this lives. Its pages come from the
// system's file cache as they are first touched, where reading the file would copy every byte
// into fresh pages first: for a font that is most of its opening time, since only a few of its
// tables are ever looked at.
class MappedFile {
  public:
    // Throws std::runtime_error, naming the file and the system's reason, when it cannot be
    // opened or mapped, or holds nothing.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::byte* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    const std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace stage::sdl
