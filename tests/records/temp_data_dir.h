/*
 * Base fixture for tests that work on saved files. SetUp creates the temporary folders and
 * silences the log's stderr output, and TearDown undoes this and clears the hooks that a test may
 * have installed. The helpers map a save name to its path under Data and move raw bytes in and
 * out, so tests can inspect or damage a file directly.
 */
#pragma once
// A fresh private data folder for one test: preferences, device id and seams start clean and are put
// back afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "records/binary_data_mgr.h"
#include "records/profile.h"
#include "support/temp_dirs.h"

namespace fh::testing {

class TempDataDir : public ::testing::Test {
  protected:
    void SetUp() override {
        dirs_ = std::make_unique<test::临时数据目录>("records");
        dir_ = dirs_->privateDir;
        Device::ResetForTesting();
        Log::SetStderr(false);
    }
    // GoogleTest runs this after a fatal failure in the test body too, so hooks do not leak into
    // the next test.
    void TearDown() override {
        SetSetAsideWriterForTest(nullptr);
        SetPersonUpdater(nullptr);
        SimulateCrashInNextWrite(-1);
        Log::SetStderr(true);
        dirs_.reset();
        Device::ResetForTesting();
    }

    fs::path DataDir() const { return dir_ / "Data"; }
    fs::path FileIn(const std::string& name) const { return DataDir() / (name + ".qbxw"); }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Creates the parent folders first, since an ofstream does not, and replaces any earlier
    // content.
    static void Put(const fs::path& p, std::string_view bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string Fixture(const std::string& name) {
        return Slurp(fs::path(FH_SOURCE_DIR) / "tests/records/fixtures" / name);
    }

    std::unique_ptr<test::临时数据目录> dirs_;
    fs::path dir_;
};

}  // namespace fh::testing
