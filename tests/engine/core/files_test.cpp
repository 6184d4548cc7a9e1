/*
 * Tests the file layer on real temporary folders: atomic writes, reads with distinct error codes,
 * folder creation, copying, the clean-up of leftover temporary files and the choice of data
 * folders. Most tests write with WriteFileAtomic and read back with ReadFile, so the two check
 * each other. Failures come back as results whose code and message are inspected. The data folder
 * tests change process-wide state, namely environment variables and chosen folders, and must put
 * both back for the tests that follow.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

#include "support/temp_dirs.h"

namespace fh {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
  public:
    // A null value removes the variable for the lifetime of the object.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // that getenv returned.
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
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set, which is different from set to an empty string: the
    // destructor unsets it in the first case only.
    std::optional<std::string> old_;
};

TEST(Files, AtomicWriteCreatesAndReplaces) {
    test::临时数据目录 home{"core"};
    const fs::path f = home.privateDir / "a.bin";
    // The explicit length carries the zero byte into the string; without it the text would end
    // after "one".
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
    // Applies to one write only: the next one fails, and the one after it succeeds.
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

    // A missing parent folder counts as a missing file too, not as an unreadable one.
    auto inMissingDir = ReadFile(home.privateDir / "no" / "such" / "file");
    EXPECT_EQ(inMissingDir.code(), ErrorCode::missing);

    // A folder exists but cannot be read as a file, so the code differs from that of an absent
    // path.
    fs::create_directory(home.privateDir / "folder");
    auto folder = ReadFile(home.privateDir / "folder");
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.code(), ErrorCode::unreadable);
}

// A reused buffer holds exactly the file just read: nothing of a longer one read before it.
TEST(Files, ReadIntoAReusedBufferHoldsOnlyTheNewFile) {
    test::临时数据目录 home{"core"};
    const std::string big(200000, 'x');
    const std::string small = "短文件";
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "big", big));
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "small", small));
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "empty", ""));
    std::string buf;
    // The order matters: the small and the empty file each follow the 200000-byte one, so a buffer
    // that was not cut to size would show old bytes.
    const std::vector<std::pair<const char*, std::string>> reads{
        {"big", big}, {"small", small}, {"big", big}, {"empty", ""}, {"small", small}};
    for (const auto& [name, want] : reads) {
        ASSERT_TRUE(ReadFileInto(home.privateDir / name, buf)) << name;
        EXPECT_EQ(buf, want) << name;
    }
    auto missing = ReadFileInto(home.privateDir / "nope", buf);
    EXPECT_EQ(missing.code(), ErrorCode::missing);
    EXPECT_TRUE(buf.empty()) << "a failed read leaves no old bytes behind";
}

TEST(Files, AnythingButARegularFileIsRefusedWithoutWaiting) {
    test::临时数据目录 home{"core"};
    const fs::path fifo = home.privateDir / "PlayerData.qbxw";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading waits until someone writes, and /dev/zero never ends. A save path
    // pointing at either would hang the game if the file type were not checked first.
    for (const fs::path& p : {fifo, fs::path("/dev/zero"), fs::path("/dev/null")}) {
        SCOPED_TRACE(p.string());
        // The read runs on its own thread, so that a blocked one can be noticed after five seconds
        // instead of stopping the whole test run.
        auto read = std::async(std::launch::async, [p] { return ReadFile(p); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // A reader blocked in open() waits for a writer: give it one so the test can end.
            const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (w >= 0) ::close(w);
            // FAIL returns from the test, and the destructor of a future from std::async waits for
            // its thread. That is why the reader had to be released first.
            FAIL() << "ReadFile waited on a FIFO";
        }
        auto r = read.get();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.code(), ErrorCode::unreadable);
        EXPECT_NE(r.message().find("不是普通文件"), std::string::npos) << r.message();
    }
    EXPECT_FALSE(CopyFile(fifo, home.privateDir / "copy"));
}

TEST(Files, TheLongestLegalNameIsWrittenWithoutLeavingATemporaryFile) {
    test::临时数据目录 home{"core"};
    // 255 bytes, a few of them in a three-byte character so the temporary name cannot split one.
    std::string name = "档案" + std::string(249, 'n');
    ASSERT_EQ(name.size(), 255u);
    // Linux allows 255 bytes in a name, and the temporary name is longer than the final one. In
    // the form used by the stale file test below, with a four-digit process id, 244 bytes grow to
    // 1 + 244 + 5 + 4 + 1 + 1 = 256, one too many, while 243 just fit. Long names must therefore
    // be shortened for the temporary file.
    for (const std::string& n : {name, name.substr(0, 244), std::string("档") + std::string(240, 'a')}) {
        SCOPED_TRACE(n.size());
        const fs::path f = home.privateDir / n;
        ASSERT_TRUE(WriteFileAtomic(f, "one")) << "a name of " << n.size() << " bytes";
        ASSERT_TRUE(WriteFileAtomic(f, "two"));
        EXPECT_EQ(*ReadFile(f), "two");
        EXPECT_EQ(ListFiles(home.privateDir), std::vector<std::string>{n});
        // Removed so that the listing in the next round holds only that round's name.
        ASSERT_TRUE(RemoveFile(f));
    }
}

TEST(Files, StaleTemporaryFilesOfDeadWritersGoAtStartUp) {
    test::临时数据目录 home{"core"};
    // A process id that is surely gone: a child that has exited and been reaped.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output the child inherited from the test process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // The parent of the test process serves as a writer that is still running.
    const std::string dead = std::to_string(child), live = std::to_string(::getppid());
    fs::create_directories(home.privateDir / "Data" / "zhanyi" / "main");
    struct Case {
        fs::path file;
        bool goes;
    };
    // A file goes only if its name starts with a dot and ends in ".tmp-", a process id, "-" and a
    // number, and that process is gone. So a missing number, letters as the id or a trailing "1a"
    // keep the file. The third entry lies several folders down, so the search has to descend.
    const Case cases[] = {
        {home.privateDir / ("..did.tmp-" + dead + "-0"), true},
        {home.privateDir / "Data" / (".PlayerData.qbxw.tmp-" + dead + "-12"), true},
        {home.privateDir / "Data" / "zhanyi" / "main" / (".2.qbxw.tmp-" + dead + "-3"), true},
        {home.privateDir / "Data" / (".AutoSave.qbxw.tmp-" + live + "-1"), false},  // its writer still runs
        {home.privateDir / "Data" / "PlayerData.qbxw", false},
        {home.privateDir / "Data" / ("AutoSave.tmp-" + dead + "-1"), false},  // not hidden: not ours
        {home.privateDir / "Data" / (".x.tmp-" + dead), false},
        {home.privateDir / "Data" / (".x.tmp-abc-1"), false},
        {home.privateDir / "Data" / (".x.tmp-" + dead + "-1a"), false},
    };
    for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomic(c.file, "x")) << c.file;
    // The count covers removed files only, here the three entries marked true.
    EXPECT_EQ(RemoveStaleTemporaryFiles(home.privateDir), 3);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), !c.goes) << c.file;
    // An absent folder is no error, as on a first start.
    EXPECT_EQ(RemoveStaleTemporaryFiles(home.privateDir / "absent"), 0);
}

TEST(Files, WriteIntoAMissingFolderFailsClearly) {
    test::临时数据目录 home{"core"};
    // Writing does not create parent folders; a caller needs EnsureDir first.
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
    // A plain file in the middle of the path blocks the folder, and the message must name the
    // path.
    auto underFile = EnsureDir(home.privateDir / "plain" / "data");
    EXPECT_FALSE(underFile);
    EXPECT_NE(underFile.message().find("无法创建文件夹"), std::string::npos);
    EXPECT_NE(underFile.message().find("plain"), std::string::npos);

    // The path exists here, but as a file. Existence alone must not pass for success, or later
    // writes below it would fail.
    auto isFile = EnsureDir(home.privateDir / "plain");
    EXPECT_FALSE(isFile);
    EXPECT_FALSE(EnsureDir(""));
    // The kernel refuses new folders in /proc, even to root, so this fails whoever runs the test.
    EXPECT_FALSE(EnsureDir("/proc/fenghuo-cannot-be-here"));
}

TEST(Files, CopyAndRemove) {
    test::临时数据目录 home{"core"};
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "src", "地图"));
    ASSERT_TRUE(CopyFile(home.privateDir / "src", home.privateDir / "dst"));
    EXPECT_EQ(*ReadFile(home.privateDir / "dst"), "地图");
    // A failed copy reports the missing source and leaves no empty destination behind.
    EXPECT_EQ(CopyFile(home.privateDir / "none", home.privateDir / "dst2").code(), ErrorCode::missing);
    EXPECT_FALSE(FileExists(home.privateDir / "dst2"));
    EXPECT_TRUE(RemoveFile(home.privateDir / "dst"));
    EXPECT_TRUE(RemoveFile(home.privateDir / "dst"));  // already gone is fine
    EXPECT_FALSE(FileExists(home.privateDir / "dst"));
}

TEST(Files, PrivateFolderPrecedence) {
    // Clears a folder chosen earlier in the process, which would win over all the variables below.
    ResetDataDirs();
    {
        // The order is: the folder set in code, FENGHUO_HOME, XDG_DATA_HOME with "fenghuo" added,
        // then .local/share/fenghuo under HOME. Each block restores its variables when it closes.
        EnvVar home("FENGHUO_HOME", "/tmp/fh-home");
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/fh-home"));
        SetPrivateDataDir("/tmp/chosen");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/chosen"));
        // Without this the chosen folder would still win in the next two blocks.
        ResetDataDirs();
    }
    {
        EnvVar home("FENGHUO_HOME", nullptr);
        EnvVar xdg("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(PrivateDataDir(), fs::path("/tmp/xdg/fenghuo"));
    }
    {
        EnvVar home("FENGHUO_HOME", nullptr);
        // A relative XDG_DATA_HOME is skipped, so the result does not depend on the working
        // directory.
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
        // Only the last part is compared, because the rest depends on where the repository lies.
        EXPECT_EQ(PackageDataDir().filename(), "data");
        SetPackageDataDir("/elsewhere");
        EXPECT_EQ(PackageDataDir(), fs::path("/elsewhere"));
        ResetDataDirs();
    }
}

}  // namespace
}  // namespace fh
