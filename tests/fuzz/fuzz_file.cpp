// One kept file's reader, as the data folder reads it at the start: whatever the bytes, the
// file reads as the game's or is set aside, with no crash, hang or sanitizer report.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/saved_game.h"
#include "app/settings_file.h"
#include "app/statistics.h"
#include "fuzz_folder.h"
#include "stage/headless/headless_platform.h"
#include "store/folder.h"

namespace {

#if defined(PARTNERS_FUZZED_KIND_settings)
using Fuzzed = SettingsFile;
#elif defined(PARTNERS_FUZZED_KIND_statistics)
using Fuzzed = StatisticsFile;
#else
using Fuzzed = GameFile;
#endif

const std::filesystem::path& folder() {
    return fuzzFolder("partners-fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / Fuzzed::kName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    stage::HeadlessPlatform platform(/*echoLog=*/false);
    store::Folder kept(platform, folder());
    if (const auto value = kept.load<Fuzzed>()) {
        // What reads well writes back and reads again as the same.
        kept.save<Fuzzed>(*value);
        if (!(kept.load<Fuzzed>() == value)) {
            __builtin_trap();
        }
    }
    return 0;
}
