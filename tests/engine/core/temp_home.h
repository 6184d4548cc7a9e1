/*
 * Switches the private data directory to a fresh temporary folder, then switches back and deletes
 * it, reloading the preferences each time.
 */
#pragma once
// A private data folder of its own for one test, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/prefs.h"

namespace fh::test {

class TempHome {
  public:
    TempHome() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fh-core-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        SetPrivateDataDir(dir_);
        Prefs::Reload();
    }
    ~TempHome() {
        ResetDataDirs();
        Prefs::Reload();
        // With an error code the removal reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace fh::test
