#include "app/help_address.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Every byte of the path but the unreserved ones and the slashes between folders is written
// as %XX, so that a folder named with '#', '%', '?' or a space, or in any script, still gives
// the browser the file itself.
std::string fileAddress(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xf];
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
