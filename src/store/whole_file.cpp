#include "store/whole_file.h"

#include "stage/whole_file.h"

namespace store {

std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    stage::WholeFile file;
    std::string error;
    if (!file.open(path.string(), error)) {
        return "cannot write: " + error;
    }
    file.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.commit(error)) {
        return "cannot write: " + error;
    }
    return {};
}

}  // namespace store
