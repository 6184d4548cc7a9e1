// The file gateway: paths, missing against damaged files, atomic saves, identity and missing fields.

#include "records/binary_data_mgr.h"

#include <gtest/gtest.h>

#include "records/battle_records.h"
#include "records/player_data.h"
#include "temp_data_dir.h"

namespace fh {
namespace {

using Gateway = testing::TempDataDir;

// A rules record as an older build declared it: the same class, fewer fields.
struct OldModeX {
    // A load accepts a file by the class name stored in it, so a record saved from this struct
    // passes as a ModeX.
    static constexpr const char* kClass = "ModeX";
    int 人口mode = 2;
    int 地形适应 = 3;
    template <class F>
    void Fields(F&& f) {
        // Stored values find their members by these names, so they must be spelled as ModeX spells
        // them.
        f("人口mode", 人口mode);
        f("地形适应", 地形适应);
    }
};

// Builds rules whose 逃杀模式 the caller chooses; tests pass different values such as 300 and 600 to
// tell which save a later load gives back.
Ref<ModeX> SomeRules(int 逃杀) {
    auto m = New<ModeX>();
    m->逃杀模式 = 逃杀;
    m->地形适应 = 2;
    return m;
}

TEST_F(Gateway, SavePathEndsInOneSlash) {
    // The folder is given with a trailing slash on purpose: joined carelessly with "/Data/" it
    // would yield two slashes in a row.
    SetPrivateDataDir(dir_.string() + "/");
    EXPECT_EQ(BinaryDataMgr::SAVE_PATH(), dir_.string() + "/Data/");
    EXPECT_EQ(BinaryDataMgr::PathOf("zhanyi/main/101"),
              fs::path(dir_.string() + "/Data/zhanyi/main/101.qbxw"));
}

TEST_F(Gateway, SaveWritesUnderTheMiddleFolder) {
    auto& mgr = BinaryDataMgr::Instance();
    // With an empty middle folder the file lands directly in the data folder.
    ASSERT_TRUE(mgr.Save(SomeRules(300), "a", ""));
    EXPECT_TRUE(fs::is_regular_file(FileIn("a")));
    // The middle folder carries its own trailing slash, and its directories do not exist yet, so
    // Save has to create them. Load then takes folder and name as one path, without the extension.
    ASSERT_TRUE(mgr.Save(SomeRules(600), "101", "zhanyi/else/"));
    EXPECT_TRUE(fs::is_regular_file(DataDir() / "zhanyi/else/101.qbxw"));
    auto back = mgr.Load<ModeX>("zhanyi/else/101");
    ASSERT_TRUE(back);
    // Two checks are needed because a load has three outcomes: an error, success with a null
    // record, and success with a record. The first check rules out the error, the second the null.
    ASSERT_TRUE(*back);
    EXPECT_EQ((*back)->逃杀模式, 600);
}

TEST_F(Gateway, MissingFileIsNothingAndLogged) {
    auto& mgr = BinaryDataMgr::Instance();
    // The second round shows that the first load left nothing behind that changes the answer: the
    // result is again null without an error, and the message is logged again.
    for (int i = 0; i < 2; ++i) {
        Log::Capture log;
        auto r = mgr.Load<PlayerData>("PlayerData");
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(*r, nullptr);
        EXPECT_TRUE(log.Contains("不存在" + FileIn("PlayerData").string()));
    }
    EXPECT_FALSE(fs::exists(FileIn("PlayerData")));
}

TEST_F(Gateway, DamagedFileIsAnErrorNotNothing) {
    auto& mgr = BinaryDataMgr::Instance();
    ASSERT_TRUE(mgr.Save(SomeRules(900), "r", ""));
    std::string whole = Slurp(FileIn("r"));
    // Four kinds of damage: the first half of the file, an empty file, 40 equal bytes, and the
    // first 17 bytes as saved followed by 0xff bytes. The empty one matters most, since it must
    // not be taken for a missing file, which loads as null without an error.
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), "", std::string(40, '\x07'),
                                   whole.substr(0, 17) + std::string(whole.size(), '\xff')};
    for (const auto& bytes : damaged) {
        Put(FileIn("r"), bytes);
        auto r = mgr.Load<ModeX>("r");
        EXPECT_FALSE(r) << "a damaged file of " << bytes.size() << " bytes loaded";
        // EXPECT_FALSE does not stop the test, so this guard keeps the error details from being
        // read off a load that succeeded.
        if (!r) {
            EXPECT_EQ(r.code(), ErrorCode::invalid);
            EXPECT_NE(r.message().find(FileIn("r").string()), std::string::npos) << r.message();
        }
        EXPECT_EQ(Slurp(FileIn("r")), bytes);  // nothing rewritten
    }
}

TEST_F(Gateway, BytesAfterTheEndAreIgnored) {
    auto& mgr = BinaryDataMgr::Instance();
    ASSERT_TRUE(mgr.Save(SomeRules(1200), "r", ""));
    // The explicit length is needed because the appended bytes begin with a zero; built from the
    // literal alone, the string would end there and nothing would be appended.
    Put(FileIn("r"), Slurp(FileIn("r")) + std::string("\x00\x01garbage after the end", 22));
    auto r = mgr.Load<ModeX>("r");
    ASSERT_TRUE(r) << r.message();
    ASSERT_TRUE(*r);
    EXPECT_EQ((*r)->逃杀模式, 1200);
}

TEST_F(Gateway, RootOfAnotherClassIsNothingWithoutLog) {
    auto& mgr = BinaryDataMgr::Instance();
    // The file is sound but its root is a SaveGame, so asking for a PlayerData gives null rather
    // than an error.
    ASSERT_TRUE(mgr.Save(New<SaveGame>(), "AutoSave", ""));
    Log::Capture log;
    auto r = mgr.Load<PlayerData>("AutoSave");
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(*r, nullptr);
    // The file is there, so the message for a missing file would be misleading.
    EXPECT_FALSE(log.Contains("不存在"));
}

TEST_F(Gateway, FailedWriteLeavesTheOldFileWhole) {
    auto& mgr = BinaryDataMgr::Instance();
    ASSERT_TRUE(mgr.Save(SomeRules(300), "r", ""));
    const std::string before = Slurp(FileIn("r"));
    // Armed only after the first Save and after its bytes are kept, so that the failure hits the
    // second Save and there is a whole file to compare with.
    SimulateCrashInNextWrite(12);
    EXPECT_FALSE(mgr.Save(SomeRules(600), "r", ""));
    EXPECT_EQ(Slurp(FileIn("r")), before);
    // Equal bytes already prove the file is untouched; loading it also shows that the failed save
    // does not disturb later reads.
    auto r = mgr.Load<ModeX>("r");
    ASSERT_TRUE(r && *r);
    EXPECT_EQ((*r)->逃杀模式, 300);
}

TEST_F(Gateway, UncreatableFolderIsAnError) {
    // A regular file takes the name zhanyi, so the directory zhanyi/else cannot be made beneath it
    // and Save has to report failure.
    Put(DataDir() / "zhanyi", "a file where the folder should be");
    EXPECT_FALSE(BinaryDataMgr::Instance().Save(SomeRules(300), "101", "zhanyi/else/"));
}

TEST_F(Gateway, FieldMissingFromTheFileLoadsAsZero) {
    auto& mgr = BinaryDataMgr::Instance();
    ASSERT_TRUE(mgr.Save(New<OldModeX>(), "old", ""));
    auto r = mgr.Load<ModeX>("old");
    ASSERT_TRUE(r && *r) << r.message();
    // The two fields the file does hold keep their stored values, which shows that the zeros below
    // come from absence and not from a load that read nothing.
    EXPECT_EQ((*r)->人口mode, 2);
    EXPECT_EQ((*r)->地形适应, 3);
    // Not the constructor's defaults (1, true, true).
    EXPECT_EQ((*r)->ai建筑, 0);
    EXPECT_FALSE((*r)->禁止政策);
    EXPECT_FALSE((*r)->禁止兵种);
}

TEST_F(Gateway, SharedObjectsStayShared) {
    auto pd = New<PlayerData>();
    auto rules = SomeRules(600);
    // Both records hold the same rules object, not equal copies. The 600.5f has an exact float
    // form, so it can come back unchanged.
    auto a = New<Record>(2, 3, 600.5f, 4, 500, 120, rules);
    auto b = New<Record>(2, 1, 90, 4, 0, 42, rules);
    auto list = List<Ref<Record>>::New({a, b});
    pd->records->Add(2, list);
    pd->records->Add(5, list);  // one list under two maps
    pd->set->mode = rules;      // and the settings' rules are the records' rules
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(pd, "PlayerData", ""));

    auto r = BinaryDataMgr::Instance().Load<PlayerData>("PlayerData");
    ASSERT_TRUE(r && *r) << r.message();
    const auto& back = *r;
    auto l2 = back->records->Get(2), l5 = back->records->Get(5);
    ASSERT_TRUE(l2 && l5);
    // Comparing addresses is the point here: two equal lists would pass a comparison of contents
    // even if the load had split the shared one.
    EXPECT_EQ(l2.get(), l5.get());
    ASSERT_EQ(l2->size(), 2u);
    EXPECT_EQ((*l2)[0]->mode.get(), (*l2)[1]->mode.get());
    EXPECT_EQ((*l2)[0]->mode.get(), back->set->mode.get());
    EXPECT_EQ((*l2)[0]->mode->逃杀模式, 600);
    EXPECT_EQ((*l2)[1]->deadX, 42);
    EXPECT_FLOAT_EQ((*l2)[0]->回合时长, 600.5f);
}

TEST_F(Gateway, BattleGraphKeepsCityIdentityAndCycles) {
    auto sg = New<SaveGame>();
    auto map = New<战役>();
    // Each city goes into both the map's list and the save's list, so after loading there must be
    // three city objects, not six.
    for (int i = 0; i < 3; ++i) {
        auto c = New<城Data>();
        c->id = i;
        c->nameX = "城" + std::to_string(i);
        c->Bds->push_back(New<Building>(i + 1, 1));
        map->listCd->push_back(c);
        sg->listC->push_back(c);  // the map's own city records
    }
    // The faction has no target, and that null must survive the save like the other values.
    auto g = New<国x>(1, 1000, 10, nullptr);
    g->停战s->push_back(New<int2>(2, 3));
    g->关系->Add(2, -3001);
    map->listGx->push_back(g);
    sg->listGx = map->listGx;  // one faction list
    sg->当前战役 = map;
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(sg, "AutoSave", ""));

    auto r = BinaryDataMgr::Instance().Load<SaveGame>("AutoSave");
    ASSERT_TRUE(r && *r) << r.message();
    const auto& back = *r;
    ASSERT_TRUE(back->当前战役);
    // The outer list itself must be one object as well, since a change made through the save has
    // to be seen through the map.
    EXPECT_EQ(back->listGx.get(), back->当前战役->listGx.get());
    ASSERT_EQ(back->listC->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*back->listC)[i].get(), (*back->当前战役->listCd)[i].get());
        EXPECT_EQ((*back->listC)[i]->nameX, "城" + std::to_string(i));
        EXPECT_EQ((*(*back->listC)[i]->Bds)[0]->id, i + 1);
    }
    const auto& g2 = (*back->listGx)[0];
    EXPECT_EQ(g2->兵力, 1000);
    EXPECT_EQ(g2->关系->Get(2), -3001);
    EXPECT_EQ((*g2->停战s)[0]->i2, 3);
    EXPECT_EQ(g2->势力目标, nullptr);
}

}  // namespace
}  // namespace fh
