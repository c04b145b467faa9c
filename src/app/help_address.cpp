#include "app/help_address.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string fileAddress(const fs::path& path) {
    std::string address = "file://";
    for (char c : path.string()) {
        if (c == ' ') {
            address += "%20";
        } else {
            address += c;
        }
    }
    return address;
}

}  // namespace

fs::path programDirectory(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return fs::absolute(fs::path(argv0), error).parent_path();
}

std::string helpDocumentAddress(const std::string& fromCommandLine, const fs::path& gameDirectory) {
    if (!fromCommandLine.empty()) {
        return fromCommandLine;
    }
    if (const char* fromEnvironment = std::getenv("PARTNERS_HELP_URL");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    // Installed: bin/partners beside share/partners/help.html; built: build/partners in the
    // source tree beside docs/help.html.
    const fs::path& dir = gameDirectory;
    const fs::path candidates[] = {dir / "help.html",
                                   dir / ".." / "share" / "partners" / "help.html",
                                   dir / ".." / "docs" / "help.html"};
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::exists(candidate, error)) {
            return fileAddress(fs::weakly_canonical(candidate, error));
        }
    }
    return fileAddress(fs::weakly_canonical(candidates[1]));
}
