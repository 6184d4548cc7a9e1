// The profile's life cycle: first start, ownership checks, setting a profile aside, start-up steps.

#include "records/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <regex>

#include "records/battle_records.h"
#include "records/player_data.h"
#include "temp_data_dir.h"

namespace fh {
namespace {

using Profile = testing::TempDataDir;

// Reads the profile from disk at each call, so the tests see what was saved and not an object
// still in memory. Null after a failed load.
Ref<PlayerData> Stored() {
    auto r = LoadPlayerData();
    EXPECT_TRUE(r) << r.message();
    return r ? *r : nullptr;
}

// Void because of ASSERT_TRUE. A failure here ends the helper but not the test that called it.
void Store(const Ref<PlayerData>& pd) {
    ASSERT_TRUE(SavePlayerData(pd));
}

// The one person and the given exp make this profile easy to tell from a new one, which has
// neither. Passing this device's own id gives a profile that belongs here.
Ref<PlayerData> Foreign(const std::string& id, const std::string& id2, int exp) {
    auto pd = New<PlayerData>();
    pd->id = id;
    pd->id2 = id2;
    pd->exp = exp;
    pd->persons->push_back(New<Person>());
    return pd;
}

TEST_F(Profile, FirstStartMakesAProfileWithBothIds) {
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    auto pd = Stored();
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->id, Device::UniqueIdentifier());
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(pd->id2.str(), guid)) << pd->id2.str();
    EXPECT_EQ(Prefs::GetString("InstallationID"), pd->id2.str());
    EXPECT_EQ(Slurp(dir_ / ".did"), pd->id2.str());
    // The preference reached the disk.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("InstallationID"), pd->id2.str());
}

// The preference wins over the .did file, and reading it leaves the file alone. When only the file
// has an id, that id is copied back into the preference and stored, as the reload shows.
TEST_F(Profile, InstallationIdPrefersThePreference) {
    Put(dir_ / ".did", "from-file");
    Prefs::SetString("InstallationID", "from-pref");
    EXPECT_EQ(PlayerData::GetInstallationID(), "from-pref");
    EXPECT_EQ(Slurp(dir_ / ".did"), "from-file");

    Prefs::DeleteKey("InstallationID");
    EXPECT_EQ(PlayerData::GetInstallationID(), "from-file");
    EXPECT_EQ(Prefs::GetString("InstallationID"), "from-file");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("InstallationID"), "from-file");
}

// Empty text counts as no id in both places. The new id is written to both, and the second call
// must return the same one, or the profile would lose its match with this installation.
TEST_F(Profile, EmptyIdsGetANewOne) {
    Put(dir_ / ".did", "");
    Prefs::SetString("InstallationID", "");
    std::string id = PlayerData::GetInstallationID();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Slurp(dir_ / ".did"), id);
    EXPECT_EQ(Prefs::GetString("InstallationID"), id);
    EXPECT_EQ(PlayerData::GetInstallationID(), id);
}

struct OwnerCase {
    const char* what;
    bool sameDevice, sameInstall, kept;
};

// One matching id, of device or installation, is enough to keep a profile. Only when neither
// matches is it set aside and replaced.
TEST_F(Profile, WhoseProfileStays) {
    const OwnerCase cases[] = {
        {"same device, other installation", true, false, true},
        {"other device, same installation", false, true, true},
        {"same device and installation", true, true, true},
        {"neither", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty data folder, so the file count below can't include what
        // an earlier case set aside.
        for (const auto& f : ListFiles(DataDir())) fs::remove(DataDir() / f);
        const std::string install = PlayerData::GetInstallationID();
        Store(Foreign(c.sameDevice ? Device::UniqueIdentifier() : "peer-device-0001",
                      c.sameInstall ? install : "0c4f6a2e-9d41-4b7e-a3c2-5f8e1d2b7a90", 4321));
        // Taken before the check runs, as that may replace the file.
        const std::string before = Slurp(FileIn("PlayerData"));
        ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
        auto pd = Stored();
        ASSERT_TRUE(pd);
        if (c.kept) {
            EXPECT_EQ(Slurp(FileIn("PlayerData")), before);
            // A kept profile leaves no second file behind.
            EXPECT_EQ(ListFiles(DataDir()).size(), 1u);
        } else {
            EXPECT_EQ(pd->exp, 0);
            EXPECT_EQ(pd->persons->size(), 0u);
            EXPECT_EQ(pd->id, Device::UniqueIdentifier());
            // The new profile takes over the existing installation id instead of making another.
            EXPECT_EQ(pd->id2, install);
            EXPECT_EQ(Slurp(FileIn("peer-device-0001")), before);
        }
    }
}

// Two foreign profiles with one id need two names. The second gets "-2", so the first copy isn't
// overwritten.
TEST_F(Profile, SecondSetAsideWithTheSameIdKeepsTheFirst) {
    Store(Foreign("peer", "x", 1));
    const std::string first = Slurp(FileIn("PlayerData"));
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    // The first check has put a new profile in place by now. Storing over it stands for another
    // foreign profile turning up.
    Store(Foreign("peer", "y", 2));
    const std::string second = Slurp(FileIn("PlayerData"));
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    EXPECT_EQ(Slurp(FileIn("peer")), first);
    EXPECT_EQ(Slurp(FileIn("peer-2")), second);
}

struct NameCase {
    std::string id, name;
};

// An id becomes a file name, so it has to lose whatever could lead out of the folder or clash with
// a live file. Names the game uses get a suffix, whatever their letter case, and an id with
// nothing left becomes 未知设备.
TEST_F(Profile, SetAsideNamesAreSafe) {
    const NameCase cases[] = {
        {"peer-device-0001", "peer-device-0001"},
        {"../../etc/passwd", "_.._etc_passwd"},  // leading dots go, separators become "_"
        {"a\\b:c", "a_b_c"},
        {"", "未知设备"},
        {"...", "未知设备"},
        {"PlayerData", "PlayerData-旧档"},
        {"autosave", "autosave-旧档"},
        {"line\nbreak", "line_break"},
        {std::string(200, 'x'), std::string(96, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(SetAsideName(c.id), c.name) << c.id;
    // Never split a character when cutting.
    std::string han;
    // Each 汉 takes 3 bytes in UTF-8, so 40 make 120. The limit of 96 bytes falls after exactly 32
    // of them.
    for (int i = 0; i < 40; ++i) han += "汉";
    EXPECT_EQ(SetAsideName(han), han.substr(0, 96));
    // The leading "x" shifts the characters by one byte: 1 + 31 * 3 = 94, and one more would reach
    // 97. The cut goes back to 94 rather than splitting a character at 96.
    std::string odd = "x" + han;
    EXPECT_EQ(SetAsideName(odd), odd.substr(0, 94));
}

// The same naming rule, tried through the whole check: "../../outside" loses its leading dots and
// its slashes become "_", so the copy lands in the data folder and not above it.
TEST_F(Profile, UnsafeIdStaysInsideTheDataFolder) {
    Store(Foreign("../../outside", "x", 5));
    const std::string before = Slurp(FileIn("PlayerData"));
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "outside.qbxw"));
    EXPECT_EQ(Slurp(FileIn("_.._outside")), before);
}

// One failed write isn't the end: the bytes are tried again under another name, and only then is
// the profile replaced.
TEST_F(Profile, FailedSetAsideKeepsTheBytesUnderAnotherName) {
    Store(Foreign("peer", "x", 7));
    const std::string before = Slurp(FileIn("PlayerData"));
    int calls = 0;
    // The first write fails and later ones go to the real writer, so the second attempt succeeds.
    SetSetAsideWriterForTest([&](const fs::path& p, std::string_view bytes) -> Result<void> {
        if (++calls == 1) return Err("磁盘已满");
        return WriteFileAtomic(p, bytes);
    });
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    EXPECT_FALSE(fs::exists(FileIn("peer")));
    int keptCopies = 0;
    // Which other name gets used is left open, so the copy is found by its content. Exactly one
    // must exist.
    for (const auto& f : ListFiles(DataDir()))
        if (f != "PlayerData.qbxw" && Slurp(DataDir() / f) == before) ++keptCopies;
    EXPECT_EQ(keptCopies, 1);
    EXPECT_EQ(Stored()->exp, 0);
}

// When no copy can be written, replacing the profile would destroy the only one. The check has to
// fail and leave the file as it was, and start-up has to fail with it.
TEST_F(Profile, NoSafePlaceForTheOldProfileStopsStartUp) {
    Store(Foreign("peer", "x", 7));
    const std::string before = Slurp(FileIn("PlayerData"));
    SetSetAsideWriterForTest(
        [](const fs::path&, std::string_view) -> Result<void> { return Err("磁盘已满"); });
    Log::Capture log;
    auto r = PlayerData::CheckAndLoadPlayerData();
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("不能启动"), std::string::npos) << r.message();
    EXPECT_EQ(Slurp(FileIn("PlayerData")), before);
    // Nothing may be left over from the failed attempts either.
    EXPECT_EQ(ListFiles(DataDir()), std::vector<std::string>{"PlayerData.qbxw"});
    auto s = ProfileStartup();
    EXPECT_FALSE(s);
    EXPECT_EQ(Slurp(FileIn("PlayerData")), before);
    // Nothing was set aside or made, and no line says so.
    EXPECT_FALSE(log.Contains("已另存")) << ::testing::PrintToString(log.texts());
    EXPECT_FALSE(log.Contains("新建"));
    EXPECT_TRUE(StartupNotice().empty());
}

// The same stop for a file that can't be read. The log may say that the read failed, but must not
// speak of a copy or a new profile that doesn't exist.
TEST_F(Profile, ADamagedProfileThatCannotBeSetAsideLogsOnlyWhatHappened) {
    // The first 700 bytes of a valid profile: it starts well and then breaks off.
    const std::string damaged = Fixture("sample-playerdata-used.bin").substr(0, 700);
    Put(FileIn("PlayerData"), damaged);
    SetSetAsideWriterForTest(
        [](const fs::path&, std::string_view) -> Result<void> { return Err("磁盘已满"); });
    Log::Capture log;
    auto s = ProfileStartup();
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("无法保留旧档案"), std::string::npos) << s.message();
    EXPECT_TRUE(log.Contains("玩家档案无法读取"));
    EXPECT_FALSE(log.Contains("已另存")) << ::testing::PrintToString(log.texts());
    EXPECT_FALSE(log.Contains("新建"));
    EXPECT_EQ(Slurp(FileIn("PlayerData")), damaged);
    EXPECT_TRUE(StartupNotice().empty());
}

// A FIFO in a file's place is refused at once, as a folder would be, and left as it is.
TEST_F(Profile, AFifoInPlaceOfTheProfileOrTheSaveDoesNotHang) {
    struct Case {
        const char* file;
        std::function<bool()> run;  // whether the step failed
    };
    const Case cases[] = {
        {PlayerData::kFile, [] { return !ProfileStartup(); }},
        {SaveGame::kSlot, [] { return !BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        if (std::string(k.file) == SaveGame::kSlot) {
            // The save is tried after a normal start-up, so a regular profile is in place and only
            // the save slot is a FIFO.
            ASSERT_TRUE(ProfileStartup());
        }
        const fs::path fifo = FileIn(k.file);
        // mkfifo makes no parent folders and fails if the name is taken, so the folder is made and
        // a file already there is removed first.
        fs::create_directories(DataDir());
        fs::remove(fifo);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // Opening a FIFO to read blocks until someone opens it to write. Running the step on its
        // own thread lets the test give up after ten seconds instead of hanging.
        auto step = std::async(std::launch::async, k.run);
        if (step.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Opening the write end frees a reader that is stuck in open. This has to come before
            // FAIL returns, since the future's destructor waits for the thread. O_NONBLOCK keeps
            // this open from blocking when there is no reader.
            if (const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); w >= 0) ::close(w);
            FAIL() << "waited on a FIFO";
        }
        EXPECT_TRUE(step.get());
        EXPECT_TRUE(fs::is_fifo(fifo));
        fs::remove(fifo);
    }
}

// Once the damaged bytes are kept as PlayerData-损坏, start-up goes on with a new profile. The new
// one is stored at 1307 and has nothing to migrate.
TEST_F(Profile, DamagedProfileIsSetAsideAndReplaced) {
    const std::string damaged = Fixture("sample-playerdata-used.bin").substr(0, 700);
    Put(FileIn("PlayerData"), damaged);
    Log::Capture log;
    auto s = ProfileStartup();
    ASSERT_TRUE(s) << s.message();
    EXPECT_TRUE(log.Contains("玩家档案无法读取"));
    EXPECT_TRUE(log.Contains("已新建玩家档案"));
    EXPECT_EQ(Slurp(FileIn("PlayerData-损坏")), damaged);
    // The start screen tells the player, naming the kept file.
    EXPECT_NE(StartupNotice().find("PlayerData-损坏.qbxw"), std::string::npos) << StartupNotice();
    ASSERT_TRUE(s->profile && s->set);
    EXPECT_EQ(s->profile->id, Device::UniqueIdentifier());
    EXPECT_EQ(Stored()->生涯->更新版本, 1307);
}

// This file is sound, but its root is a SaveGame. It gets the same treatment as a damaged one: the
// bytes are kept and a readable profile takes its place.
TEST_F(Profile, FileOfAnotherClassIsSetAsideNotOverwritten) {
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(New<SaveGame>(), "PlayerData", ""));
    const std::string before = Slurp(FileIn("PlayerData"));
    ASSERT_TRUE(PlayerData::CheckAndLoadPlayerData());
    EXPECT_EQ(Slurp(FileIn("PlayerData-损坏")), before);
    EXPECT_TRUE(Stored());
}

// From 1305 only the id2 step is left among the versioned ones. The empty id2 doesn't make the
// profile foreign, because the device id matches.
TEST_F(Profile, StartUpMigratesAndStartsAtNormalSpeed) {
    auto pd = Foreign(Device::UniqueIdentifier(), "", 99);
    pd->set->倍速级 = 5;
    pd->set->音乐 = 0.5f;
    pd->生涯->更新版本 = 1305;
    Store(pd);
    auto s = ProfileStartup();
    ASSERT_TRUE(s) << s.message();
    EXPECT_TRUE(s->migrated);
    // The settings handed out are the profile's own object and not a copy, so a change through one
    // shows in the other.
    EXPECT_EQ(s->set, s->profile->set);
    // Start-up puts the speed back to 2, whatever was saved, and leaves the other settings, such
    // as 音乐, as they were.
    EXPECT_EQ(s->set->倍速级, 2);
    EXPECT_FLOAT_EQ(s->set->音乐, 0.5f);
    auto stored = Stored();
    EXPECT_EQ(stored->生涯->更新版本, 1307);
    EXPECT_EQ(stored->id2, PlayerData::GetInstallationID());
    EXPECT_EQ(stored->exp, 99);

    // At 1307 the start-up saves nothing.
    const std::string again = Slurp(FileIn("PlayerData"));
    // The second start finds 1307 on disk, and the file must stay the same byte for byte.
    auto s2 = ProfileStartup();
    ASSERT_TRUE(s2);
    EXPECT_FALSE(s2->migrated);
    EXPECT_EQ(Slurp(FileIn("PlayerData")), again);
}

// With no file at all, start-up makes the profile and saves it at once, already at 1307.
TEST_F(Profile, StartUpOnAFreshFolderMakesTheProfile) {
    auto s = ProfileStartup();
    ASSERT_TRUE(s) << s.message();
    EXPECT_TRUE(fs::is_regular_file(FileIn("PlayerData")));
    EXPECT_EQ(s->set->倍速级, 2);
    EXPECT_EQ(Stored()->生涯->更新版本, 1307);
}

TEST_F(Profile, StartUpStepKeepsTheSettingsForTheGame) {
    // StartupSettings() returns a reference to shared state. Clearing it first means a value left
    // by another test can't make this one pass, and clearing it at the end keeps this one from
    // leaking out.
    StartupSettings() = nullptr;
    ASSERT_TRUE(ProfileStartupStep());
    ASSERT_TRUE(StartupSettings());
    EXPECT_EQ(StartupSettings()->倍速级, 2);
    StartupSettings() = nullptr;
}

}  // namespace
}  // namespace fh
