#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace stage {

// A file written whole or not at all. A regular file (or a new one) is written under a
// temporary name beside it and renamed over it only once every byte is written, flushed and
// closed, so that a run cut short or a full disk never leaves half a file under the name, and
// a file that was there stays as it was. A device or a pipe is written in place, since it
// cannot be replaced; it is never removed. The only path ever removed is the temporary file,
// which this created itself.
class WholeFile {
  public:
    WholeFile();
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Creates the temporary file (or opens the device), so that a path that cannot be written
    // is told before any work is done. False, with the reason in plain words, when it cannot.
    bool open(const std::string& target, std::string& error);
    bool isOpen() const;

    // Where to write; once a write fails, the rest are dropped and `commit` tells why.
    std::ostream& stream();

    // Flushes, syncs and closes the file, then puts it under its name. False, with the reason,
    // when any write, the flush, the close or the rename failed; the temporary file is then
    // removed and the target left as it was.
    bool commit(std::string& error);

  private:
    class Buffer;
    void discard();

    std::string target_;
    std::string temporary_;  // empty when writing in place
    int fd_ = -1;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

}  // namespace stage
