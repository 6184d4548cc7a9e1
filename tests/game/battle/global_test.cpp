// The game manager's life cycle: start-up, the resets before a battle, the end step, music and copying.

#include "game/battle/global.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/device.h"
#include "manager_fixture.h"
#include "records/profile.h"

namespace fh {
namespace {

// Drives the manager mostly by direct calls with chosen time steps. Every test starts from a newly
// created player profile and without start-up settings.
class Manager : public manager_test::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        Device::ResetForTesting();
        // The settings pointer is shared by the whole process, so it is cleared before and after
        // each test; otherwise one test's settings would reach the next.
        StartupSettings() = nullptr;
        ASSERT_TRUE(PlayerData::CreateNewPlayerData());
    }
    void TearDown() override {
        StartupSettings() = nullptr;
        ManagerTest::TearDown();
    }
    // Reads a map's records back from the saved profile, so a test sees what was stored and not
    // what the manager holds in memory. Null when the map has no entry yet.
    static List<Ref<Record>> Records(int mapId) {
        auto pd = LoadPlayerData();
        EXPECT_TRUE(pd && *pd);
        if (!pd || !*pd) return nullptr;
        const auto* l = (*pd)->records->TryGet(mapId);
        return l ? *l : nullptr;
    }
    // What the HUD's victory and defeat handlers do.
    void Decide(bool won) {
        (won ? o->success : o->fail) = true;
        // A value above 0 starts the end countdown, which the manager's Update then advances.
        o->t = 1;
    }
};

TEST_F(Manager, TheEndStepRunsOnceInTheFirstFrameAfterThreeSeconds) {
    o->gaming = true;
    o->当前战役->id = 7;
    o->难度 = 2;
    o->st->回合时长 = 321;
    G(1).kill = 5000;
    G(1).dead = 40;
    Decide(true);
    o->Update(1);
    EXPECT_FALSE(o->gaming);
    EXPECT_FLOAT_EQ(o->t, 2);
    EXPECT_EQ(Records(7), nullptr);
    o->Update(0.9f);
    EXPECT_EQ(Records(7), nullptr);
    o->Update(0.2f);
    EXPECT_EQ(o->t, 0);
    auto recs = Records(7);
    ASSERT_EQ(recs.Count(), 1);
    const Record& r = *(*recs)[0];
    EXPECT_EQ(r.关卡, 7);
    EXPECT_EQ(r.难度, 2);
    EXPECT_FLOAT_EQ(r.回合时长, 321);
    EXPECT_EQ(r.player, 1);
    EXPECT_EQ(r.killX, 5000);
    EXPECT_EQ(r.deadX, 40);
    EXPECT_EQ(o->sj->S.Count(), 1);
    for (int i = 0; i < 5; ++i) o->Update(2);
    EXPECT_EQ(Records(7).Count(), 1);
}

TEST_F(Manager, ABattleThatHasEndedIsNotRecordedAgain) {
    Decide(true);
    o->Update(3.5f);
    ASSERT_EQ(Records(0).Count(), 1);
    // A late second decision of the same battle (a buff ticking on, an abandoned city) writes nothing.
    Decide(true);
    o->Update(3.5f);
    EXPECT_EQ(Records(0).Count(), 1);
    EXPECT_EQ(o->sj->S.Count(), 1);
}

// The cases share map 0 and its profile, so the counts build up: a defeat and an observed victory
// add nothing, then two victories give 1 and 2. The reset before each case lets a new battle be
// recorded.
TEST_F(Manager, OnlyAPlayersVictoryIsRecordedAndLaterVictoriesAppend) {
    struct Case {
        bool won, observer;
        int want;
    } cases[] = {{false, false, 0}, {true, true, 0}, {true, false, 1}, {true, false, 2}};
    for (const auto& k : cases) {
        o->游戏状态初始化(true, false);
        // Set after the reset, because the reset clears the observer flag.
        o->观察者 = k.observer;
        Decide(k.won);
        o->Update(3.5f);
        EXPECT_EQ(Records(0).Count(), k.want);
    }
}

// The second argument marks the trial stage: with true the same st and jc objects and the open
// offer live on, with false they are replaced and the offer is emptied.
TEST_F(Manager, AResetKeepsClocksOnlyForATrialStage) {
    auto st = o->st;
    auto jc = o->jc;
    o->lj->push_back(New<技能>());
    o->游戏状态初始化(false, true);
    EXPECT_EQ(o->st, st);
    EXPECT_EQ(o->jc, jc);
    EXPECT_EQ(o->lj.Count(), 1);
    o->游戏状态初始化(false, false);
    EXPECT_NE(o->st, st);
    EXPECT_NE(o->jc, jc);
    EXPECT_EQ(o->lj.Count(), 0);
}

TEST_F(Manager, FreeConquestWaitsForTheFactionChoiceUnlessASaveContinues) {
    struct Case {
        int mode;
        bool save, gaming, select;
    } cases[] = {
        {0, false, false, true}, {0, true, true, false}, {1, false, true, false}, {3, false, true, false}};
    // Every flag is made dirty before the reset, so a value that merely kept its default cannot
    // pass.
    for (const auto& k : cases) {
        o->战役模式 = k.mode;
        o->观察者 = true;
        o->success = o->fail = true;
        o->t = 2;
        o->游戏状态初始化(k.save, false);
        EXPECT_EQ(o->gaming, k.gaming) << k.mode << k.save;
        EXPECT_EQ(o->select, k.select);
        EXPECT_FALSE(o->观察者);
        EXPECT_FALSE(o->success || o->fail);
        EXPECT_EQ(o->t, 0);
    }
}

// No frame runs after the reset, so the swept objects are marked destroyed but can still be
// reached through their parents and through c.
TEST_F(Manager, ResetSweepsCitiesTroopsAndEffects) {
    o->城表 = GameObject::Create("城表");
    o->特效 = GameObject::Create("特效");
    o->漂浮容器 = GameObject::Create("漂浮容器");
    城* c = City(1);
    c->gameObject().SetParent(o->城表);
    GameObject::Create("冲击", o->特效);
    GameObject::Create("字", o->漂浮容器);
    Troop(2);
    o->所选城 = c;
    o->新 = c;
    o->游戏状态初始化(false, false);
    EXPECT_TRUE(o->listC.empty());
    EXPECT_TRUE(o->listB.empty());
    EXPECT_EQ(o->所选城, nullptr);
    EXPECT_EQ(o->新, nullptr);
    EXPECT_TRUE(c->gameObject().destroyed());
    EXPECT_TRUE(o->特效->child(0)->destroyed());
    EXPECT_TRUE(o->漂浮容器->child(0)->destroyed());
    EXPECT_TRUE(o->城表->activeSelf());
    EXPECT_EQ(o->listGx.Count(), 42);
}

// A 兵力 of -1 marks a faction out of play. Clearing must leave it and set 征兵 to -1 as well, while
// the city count still goes to 0; a faction in play gets 0 everywhere.
TEST_F(Manager, ClearingScoresKeepsTheMarkOfAFactionOutOfPlay) {
    G(2).兵力 = -1;
    G(3).兵力 = 70;
    G(3).城数 = 2;
    G(3).官府数 = 1;
    o->清空分数(0);
    EXPECT_EQ(G(2).兵力, -1);
    EXPECT_EQ(G(2).征兵, -1);
    EXPECT_EQ(G(2).城数, 0);
    EXPECT_EQ(G(3).兵力, 0);
    EXPECT_EQ(G(3).城数, 0);
    EXPECT_EQ(G(3).官府数, 0);
}

// Numbers 1 to 3 have their own track; 0 and 4 show that other numbers fall back to a common one.
TEST_F(Manager, MusicTracks) {
    struct Case {
        int n;
        const char* clip;
    } cases[] = {{1, "Music/真正强大的力量"},
                 {2, "Music/重型战斗角沉重"},
                 {3, "Music/准备战争30秒"},
                 {0, "Music/持不同政见者剪切"},
                 {4, "Music/持不同政见者剪切"}};
    for (const auto& k : cases) {
        o->切歌(k.n);
        EXPECT_EQ(o->music->clip(), k.clip);
        EXPECT_TRUE(o->music->isPlaying());
    }
    o->结算();
    EXPECT_FALSE(o->music->isPlaying());
}

// The profile holds speed step 4, but the first frame puts it at 2, while the saved music volume
// is taken over. The emptied faction list is filled again to 42 entries.
TEST_F(Manager, EveryRunStartsAtNormalSpeed) {
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    (*pd)->set->倍速级 = 4;
    (*pd)->set->音乐 = 0.5f;
    ASSERT_TRUE(SavePlayerData(*pd));
    o->listGx->clear();
    ASSERT_TRUE(o->首帧());
    EXPECT_EQ(全局::O, o);
    EXPECT_EQ(o->set->倍速级, 2);
    EXPECT_FLOAT_EQ(o->music->volume(), 0.5f);
    EXPECT_EQ(o->listGx.Count(), 42);
    EXPECT_EQ(o->set, StartupSettings());
    // Only once.
    o->set->倍速级 = 5;
    // A second call succeeds without repeating the start-up, so the step set by hand stays.
    ASSERT_TRUE(o->首帧());
    EXPECT_EQ(o->set->倍速级, 5);
}

TEST_F(Manager, CopyingAnUnreadableFileLogsAndWritesNothing) {
    Log::Capture log;
    const fs::path out = dir_ / "out";
    auto r = 全局::CopyFile((dir_ / "missing.qbxw").string(), out.string() + "/", "x.qbxw");
    EXPECT_FALSE(r);
    EXPECT_TRUE(log.Contains("读取文件失败："));
    EXPECT_FALSE(fs::exists(out / "x.qbxw"));

    std::ofstream(dir_ / "src.qbxw", std::ios::binary) << "abc";
    // The test never makes the out folder, so a successful copy has to create it.
    ASSERT_TRUE(全局::CopyFile((dir_ / "src.qbxw").string(), out.string() + "/", "x.qbxw"));
    std::ifstream in(out / "x.qbxw", std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(s, "abc");
}

TEST_F(Manager, SceneFramesStartTheManagerAndDriveTheClock) {
    o->gaming = true;
    // 150 frames of 1/60 s are 2.5 s of battle time. The two shorter timers stay below 1 and 0.5,
    // which shows that they wrap instead of adding up to 2.5.
    for (int i = 0; i < 150; ++i) scene_->Frame(1.f / 60);
    EXPECT_EQ(全局::O, o);
    ASSERT_TRUE(o->set);
    EXPECT_EQ(o->set->倍速级, 2);
    EXPECT_NEAR(o->st->回合时长, 2.5f, 0.05f);
    EXPECT_LT(o->st->t每秒, 1);
    EXPECT_LT(o->st->t5, 0.5f);
    EXPECT_TRUE(o->music->isPlaying());
}

}  // namespace
}  // namespace fh
