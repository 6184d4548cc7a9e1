/*
 * Exercises the preference store through its static calls: typed sets and gets work on values in
 * memory, Save writes them to Prefs::FilePath(), and Reload discards what memory holds in favour
 * of the file. Each test starts with its own temporary data directory. The later cases make a save
 * fail or plant a damaged file and check what survives.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

TEST(Prefs, ValuesSurviveSaveAndReload) {
    test::临时数据目录 home{"core"};
    Prefs::SetInt("PrivacyAgreed", 1);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("InstallationID", "5f0c9a3e-0000-4000-8000-00000000abcd");
    // In the saved text a tab parts the fields and a newline ends the record, so key and value
    // must be escaped to come back whole.
    Prefs::SetString("odd\tkey", "line1\nline2\\end\r 中文");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("PrivacyAgreed"), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);  // exact round trip
    EXPECT_EQ(Prefs::GetString("InstallationID"), "5f0c9a3e-0000-4000-8000-00000000abcd");
    EXPECT_EQ(Prefs::GetString("odd\tkey"), "line1\nline2\\end\r 中文");
    EXPECT_TRUE(FileExists(Prefs::FilePath()));
}

TEST(Prefs, MissingKeysAndOtherTypesGiveTheFallback) {
    test::临时数据目录 home{"core"};
    Prefs::SetString("s", "text");
    EXPECT_EQ(Prefs::GetInt("s", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("s", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("nothing", "dflt"), "dflt");
    EXPECT_EQ(Prefs::GetInt("nothing"), 0);
    Prefs::SetInt("s", 4);  // a set replaces the type too
    EXPECT_EQ(Prefs::GetInt("s"), 4);
    EXPECT_EQ(Prefs::GetString("s", "x"), "x");
}

TEST(Prefs, HasKeyDeleteKeyAndDeleteAll) {
    test::临时数据目录 home{"core"};
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST(Prefs, NothingReachesDiskBeforeSave) {
    test::临时数据目录 home{"core"};
    Prefs::SetInt("a", 1);
    EXPECT_FALSE(FileExists(Prefs::FilePath()));
    // Reload does not flush the pending set; it drops it.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST(Prefs, CrashDuringSaveKeepsTheOldFile) {
    test::临时数据目录 home{"core"};
    Prefs::SetInt("gold", 100);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("gold", 200);
    Prefs::SetString("more", std::string(500, 'x'));
    // Armed after the first Save so that it strikes the second; the 100 already on disk has to
    // outlive it.
    SimulateCrashInNextWrite(10);
    EXPECT_FALSE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("gold"), 100);
    EXPECT_FALSE(Prefs::HasKey("more"));
}

TEST(Prefs, DamagedLinesAreSkippedAndTheFileKept) {
    test::临时数据目录 home{"core"};
    // Three of the five lines below the header are damaged: "five" is no integer, "nonsense" has
    // no fields, and \q is not a known escape.
    const std::string text =
        "# fenghuo preferences 1\ni\tgood\t5\ni\tbad\tfive\nnonsense\ns\tname\t张\\q\nf\tf\t1.5\n";
    ASSERT_TRUE(WriteFileAtomic(Prefs::FilePath(), text));
    Prefs::Reload();
    // Opened after Reload but before the first get, so the damage message is expected from that
    // get.
    Log::Capture cap;
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
    EXPECT_FALSE(Prefs::HasKey("bad"));
    EXPECT_FALSE(Prefs::HasKey("name"));  // unknown escape
    EXPECT_TRUE(cap.Contains("3 行损坏"));
    fs::path bad = Prefs::FilePath();
    bad += ".bad";
    EXPECT_EQ(*ReadFile(bad), text);
}

TEST(Prefs, SaveIntoAFolderThatCannotExistFails) {
    test::临时数据目录 home{"core"};
    // A regular file stands where a parent folder is needed, so "sub" cannot be created under it.
    ASSERT_TRUE(WriteFileAtomic(home.privateDir / "file", "x"));
    SetPrivateDataDir(home.privateDir / "file" / "sub");
    Prefs::Reload();
    Prefs::SetInt("a", 1);
    auto r = Prefs::Save();
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("无法创建文件夹"), std::string::npos);
}

}  // namespace
}  // namespace fh
