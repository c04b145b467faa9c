#include "app/main/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "stage/log_text.h"

bool OutputFile::open() {
    std::string error;
    return path_.empty() || file_.open(path_, error) || tell(error);
}

bool OutputFile::finish() {
    std::string error;
    return !file_.isOpen() || file_.commit(error) || tell(error);
}

bool OutputFile::tell(const std::string& error) const {
    // The path as typed, but with no control character that could make a line of its own.
    std::cerr << "partners: cannot write " << what_ << " to " << stage::logText(path_) << ": "
              << error << '\n';
    return false;
}

bool writeStandardOutput(const std::string& text) {
    if (text.empty()) {
        return true;
    }
    std::size_t done = 0;
    int failure = 0;
    while (done < text.size() && failure == 0) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n >= 0) {
            done += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            failure = errno;
        }
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(STDOUT_FILENO) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        std::cerr << "partners: cannot write the standard output: " << std::strerror(failure)
                  << '\n';
        return false;
    }
    return true;
}
