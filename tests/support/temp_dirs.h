#pragma once
// Temporary folders for tests: a fresh folder of one's own, and the game's data folders inside one.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/prefs.h"

namespace fh::test {

// A fresh, empty folder under the system's temporary folder ("fh-<tag>-" and a unique suffix), removed
// with everything in it at the end.
class 临时目录 {
  public:
    explicit 临时目录(const std::string& tag) {
        std::string tmpl = (std::filesystem::temp_directory_path() / ("fh-" + tag + "-XXXXXX")).string();
        if (mkdtemp(tmpl.data())) root = tmpl;
    }
    ~临时目录() {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    临时目录(const 临时目录&) = delete;
    临时目录& operator=(const 临时目录&) = delete;

    std::filesystem::path root;
};

// The game's private data folder in a fresh temporary folder while this lives, with the preferences read
// again from it (so they start empty); with 自带包 the package data folder too, empty. Both folders
// are put back at the end.
class 临时数据目录 : public 临时目录 {
  public:
    explicit 临时数据目录(const std::string& tag, bool 自带包 = false) : 临时目录(tag) {
        privateDir = 自带包 ? root / "private" : root;
        std::filesystem::create_directories(privateDir);
        SetPrivateDataDir(privateDir);
        if (自带包) {
            packageDir = root / "package";
            std::filesystem::create_directories(packageDir);
            SetPackageDataDir(packageDir);
        }
        Prefs::Reload();
    }
    ~临时数据目录() {
        ResetDataDirs();
        Prefs::Reload();
    }

    std::filesystem::path privateDir, packageDir;
};

}  // namespace fh::test
