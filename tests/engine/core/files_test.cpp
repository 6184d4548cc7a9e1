#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "support/temp_dirs.h"

namespace fh {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Files, AtomicWriteCreatesAndReplaces) {
    test::临时数据目录 home{"core"};
    const fs::path f = home.privateDir / "a.bin";
    ASSERT_TRUE(WriteFileAtomic(f, std::string("one\0two", 7)));
    EXPECT_EQ(*ReadFile(f), std::string("one\0two", 7));
    ASSERT_TRUE(WriteFileAtomic(f, "second"));
    EXPECT_EQ(*ReadFile(f), "second");
    ASSERT_TRUE(WriteFileAtomic(f, ""));
    EXPECT_EQ(*ReadFile(f), "");
    // No temporary file is left behind.
    EXPECT_EQ(ListFiles(home.privateDir), (std::vector<std::string>{"a.bin"}));
}

TEST(Files, CrashMidWriteLeavesTheOldFileWhole) {
    test::临时数据目录 home{"core"};
    const fs::path f = home.privateDir / "save.qbxw";
    const std::string old(5000, 'o');
    ASSERT_TRUE(WriteFileAtomic(f, old));
    SimulateCrashInNextWrite(1234);
    auto r = WriteFileAtomic(f, std::string(8000, 'n'));
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("save.qbxw"), std::string::npos);
    EXPECT_EQ(*ReadFile(f), old);
    // The next run writes normally beside the leftover temporary file.
    ASSERT_TRUE(WriteFileAtomic(f, "new"));
    EXPECT_EQ(*ReadFile(f), "new");
}

TEST(Files, ReadTellsMissingFromUnreadable) {
    test::临时数据目录 home{"core"};
    auto missing = ReadFile(home.privateDir / "nope");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.code(), ErrorCode::missing);
    EXPECT_NE(missing.message().find("nope"), std::string::npos);

    auto inMissingDir = ReadFile(home.privateDir / "no" / "such" / "file");
    EXPECT_EQ(inMissingDir.code(), ErrorCode::missing);

    fs::create_directory(home.privateDir / "folder");
    auto folder = ReadFile(home.privateDir / "folder");
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.code(), ErrorCode::unreadable);
}

TEST(Files, WriteIntoAMissingFolderFailsClearly) {
    test::临时数据目录 home{"core"};
    auto r = WriteFileAtomic(home.privateDir / "absent" / "x", "data");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("absent"), std::string::npos);
}

TEST(Files, EnsureDirCreatesParentsAndReportsWhatCannotBeMade) {
    test::临时数据目录 home{"core"};
    EXPECT_TRUE(EnsureDir(home.privateDir / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(home.privateDir / "a" / "b" / "c"));
    EXPECT_TRUE(EnsureDir(home.privateDir / "a"));  // already there

    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "plain", "x"));
    auto underFile = EnsureDir(home.privateDir / "plain" / "data");
    EXPECT_FALSE(underFile);
    EXPECT_NE(underFile.message().find("无法创建文件夹"), std::string::npos);
    EXPECT_NE(underFile.message().find("plain"), std::string::npos);

    auto isFile = EnsureDir(home.privateDir / "plain");
    EXPECT_FALSE(isFile);
    EXPECT_FALSE(EnsureDir(""));
    EXPECT_FALSE(EnsureDir("/proc/fenghuo-cannot-be-here"));
}

TEST(Files, CopyAndRemove) {
    test::临时数据目录 home{"core"};
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "src", "地图"));
    ASSERT_TRUE(CopyFile(home.privateDir / "src", home.privateDir / "dst"));
    EXPECT_EQ(*ReadFile(home.privateDir / "dst"), "地图");
    EXPECT_EQ(CopyFile(home.privateDir / "none", home.privateDir / "dst2").code(), ErrorCode::missing);
    EXPECT_FALSE(FileExists(home.privateDir / "dst2"));
    EXPECT_TRUE(RemoveFile(home.privateDir / "dst"));
    EXPECT_TRUE(RemoveFile(home.privateDir / "dst"));  // already gone is fine
    EXPECT_FALSE(FileExists(home.privateDir / "dst"));
}

TEST(Files, PrivateFolderPrecedence) {
    ResetDataDirs();
    {
        EnvVar home("FENGHUO_HOME", "/tmp/fh-home");
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/fh-home"));
        SetPrivateDataDir("/tmp/chosen");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/chosen"));
        ResetDataDirs();
    }
    {
        EnvVar home("FENGHUO_HOME", nullptr);
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/xdg/fenghuo"));
    }
    {
        EnvVar home("FENGHUO_HOME", nullptr);
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar user("HOME", "/home/someone");
        EXPECT_EQ(PrivateDataDir(), fs::path("/home/someone/.local/share/fenghuo"));
    }
}

TEST(Files, PackageFolderFromEnvironmentOrTheRepository) {
    ResetDataDirs();
    {
        EnvVar d("FH_DATA_DIR", "/opt/fenghuo/data");
        EXPECT_EQ(PackageDataDir(), fs::path("/opt/fenghuo/data"));
    }
    {
        EnvVar d("FH_DATA_DIR", nullptr);
        EXPECT_EQ(PackageDataDir().filename(), "data");
        SetPackageDataDir("/elsewhere");
        EXPECT_EQ(PackageDataDir(), fs::path("/elsewhere"));
        ResetDataDirs();
    }
}

}  // namespace
}  // namespace fh
