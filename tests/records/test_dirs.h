#pragma once
// A fresh, empty folder per test under the build folder, for tests that write files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace fh::testing {

inline std::filesystem::path FreshTestDir(std::string_view suite) {
    auto dir = std::filesystem::path(FH_BINARY_DIR) / "test_dirs" / std::string(suite) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace fh::testing
