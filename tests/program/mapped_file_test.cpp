/*
 * Writes small files and folders to the test output, maps them, and checks that a mapping holds
 * the file's exact bytes or that the constructor throws an error saying which path failed and why.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "run_program.h"
#include "stage/sdl/mapped_file.h"

namespace {

using stage::sdl::MappedFile;

TEST(MappedFile, HoldsEveryByteOfTheFile) {
    const std::string path = outputPath("mapped-file.bin");
    std::string bytes;
    // Since 7 and 256 share no factor, each run of 256 bytes holds every byte value once, zero and
    // newline included.
    for (int i = 0; i < 9000; ++i) {
        bytes += static_cast<char>(i * 7 % 256);
    }
    // The unnamed stream closes at the end of this statement, so all 9000 bytes are written out
    // before the file is mapped.
    std::ofstream(path, std::ios::binary) << bytes;
    const MappedFile file(path);
    ASSERT_EQ(file.size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()), file.size()), bytes);
}

// What cannot be mapped is refused with its name and the reason, never mapped as nothing.
TEST(MappedFile, RefusesWhatItCannotMap) {
    const std::string empty = outputPath("mapped-empty.bin");
    std::ofstream(empty, std::ios::binary).close();
    const std::string folder = outputPath("mapped-folder");
    std::filesystem::create_directories(folder);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {{outputPath("no-such-file.bin"), "No such file"},
                          {empty, "empty"},
                          {folder, "not a regular file"}};
    for (const Case& c : cases) {
        try {
            const MappedFile file(c.path);
            // Reached only if the constructor did not throw; the failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.path << " was mapped";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

}  // namespace
