// The whole start of the app from a data folder: the input is the three kept files, one after
// the other with two zero bytes between them (settings, statistics, game). The app starts on
// the menu and plays a few frames, then a second one continues the kept game when there is
// one; nothing the files hold may crash, hang or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/app.h"
#include "fuzz_folder.h"
#include "stage/headless/headless_platform.h"

namespace {

const std::filesystem::path& folder() {
    return fuzzFolder("partners-fuzz-start");
}

void writeParts(std::string_view input) {
    constexpr const char* kNames[] = {"settings.json", "statistics.json", "game.json"};
    for (const char* name : kNames) {
        const std::size_t cut = input.find(std::string_view("\0\0", 2));
        const std::string_view part = input.substr(0, cut);
        if (!part.empty()) {
            std::ofstream(folder() / name, std::ios::binary)
                .write(part.data(), static_cast<std::streamsize>(part.size()));
        }
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    writeParts(std::string_view(reinterpret_cast<const char*>(data), size));
    stage::HeadlessPlatform platform(/*echoLog=*/false);
    AppSettings settings;
    settings.dataFolder = folder().string();
    settings.ads = AdsMode::Off;
    bool kept = false;
    {
        App app(platform, 1, 640, 480, settings, "Menu");
        kept = app.savedGame().has_value();
        for (int frame = 0; frame < 3; ++frame) {
            app.frame(1.0f / 60);
        }
    }
    if (kept) {
        try {
            App app(platform, 1, 640, 480, settings, kContinueScreen);
            for (int frame = 0; frame < 3; ++frame) {
                app.frame(1.0f / 60);
            }
        } catch (const NothingToContinue&) {
            // A kept game that does not fit its table: set aside, which is the point.
        }
    }
    return 0;
}
