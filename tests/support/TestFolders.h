#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

// An empty scratch folder named after the running test (`prefix` + suite + test), under the process's own
// temporary folder; the fixture removes it in its tear-down.
inline std::filesystem::path freshTestFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (prefix + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A folder of the source tree, from the repository's root: fixture folders are found there, not from
// __FILE__, which a compiler cache may make relative.
inline std::string sourceFolder(const std::string& relative) {
    return (std::filesystem::path(PIZZERIA_SOURCE_DIR) / relative).string();
}

} // namespace testsupport
