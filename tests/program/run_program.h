#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Runs the built game through the shell and collects what it printed.
struct ProgramRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string outputPath(const std::string& name) {
    return std::string(PARTNERS_TEST_OUTPUT) + "/" + name;
}

// `prefix` goes before the binary (environment settings, a wrapper such as xvfb-run);
// `stdoutTo`, when given, takes the standard output instead of the collected file.
inline ProgramRun runPartners(const std::string& args, const std::string& name,
                              const std::string& prefix = "", const std::string& stdoutTo = "") {
    const std::string out = stdoutTo.empty() ? outputPath(name + ".out") : stdoutTo;
    const std::string err = outputPath(name + ".err");
    const std::string command =
        prefix + " " + PARTNERS_BINARY + " " + args + " >'" + out + "' 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (stdoutTo.empty()) {
        run.out = readFile(out);
    }
    run.err = readFile(err);
    return run;
}
