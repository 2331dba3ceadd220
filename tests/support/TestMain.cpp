#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// Tests name their scratch folders after the test; a temporary folder of the process's own keeps two
// test programs running at once (ctest -j, or two checkouts) from sharing or deleting each other's files.
std::filesystem::path makeProcessTemporaryFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return {};
    const std::filesystem::path folder = base / ("pizzeria-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, error);
    if (error) return {};
    ::setenv("TMPDIR", folder.c_str(), 1);
    return folder;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path folder = makeProcessTemporaryFolder();
    const int result = RUN_ALL_TESTS();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
