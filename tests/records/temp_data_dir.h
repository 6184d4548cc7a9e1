#pragma once
// A fresh private data folder for one test: preferences, device id and seams start clean and are put
// back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "records/binary_data_mgr.h"
#include "records/profile.h"

namespace fh::testing {

class TempDataDir : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("fh-records-" + std::to_string(getpid()) + "-" +
                                            info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SetPrivateDataDir(dir_);
        Prefs::Reload();
        Device::ResetForTesting();
        Log::SetStderr(false);
    }
    void TearDown() override {
        SetSetAsideWriterForTest(nullptr);
        SetPersonUpdater(nullptr);
        SimulateCrashInNextWrite(-1);
        Log::SetStderr(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
        ResetDataDirs();
        Prefs::Reload();
        Device::ResetForTesting();
    }

    fs::path DataDir() const { return dir_ / "Data"; }
    fs::path FileIn(const std::string& name) const { return DataDir() / (name + ".qbxw"); }

    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, std::string_view bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string Fixture(const std::string& name) {
        return Slurp(fs::path(FH_SOURCE_DIR) / "tests/records/fixtures" / name);
    }

    fs::path dir_;
};

}  // namespace fh::testing
