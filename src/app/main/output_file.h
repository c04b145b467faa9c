#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "stage/whole_file.h"

// An output file of the run (the trace, the screenshot, the frame times): opened before the
// run, so that a path that cannot be written fails at once rather than after the whole run;
// finished after it, with every write checked. Each failure is told in one line naming the file
// and the system's reason.
class OutputFile {
  public:
    // `what` names the file in messages: "the trace", "the screenshot", ...
    OutputFile(std::string path, const char* what) : path_(std::move(path)), what_(what) {}

    // True when no file was asked for or it could be opened.
    bool open();
    // The file's stream, or null when no file was asked for.
    std::ostream* stream() { return file_.isOpen() ? &file_.stream() : nullptr; }
    // True when no file was asked for or every byte reached the file under its name.
    bool finish();

  private:
    bool tell(const std::string& error) const;

    std::string path_;
    const char* what_;
    stage::WholeFile file_;
};

// What the run prints on the standard output goes out at its end in one piece, written and
// closed with every failure told: a full disk or a closed pipe must not pass for success.
bool writeStandardOutput(const std::string& text);
