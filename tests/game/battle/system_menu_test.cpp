// The system menu's rules on the test map: what it refuses, the offer a save postpones, the clock's
// display mode stored in the profile, the restart that credits the battle being left, and leaving.

#include "game/battle/system_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_save.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "game/skills/skill_pool.h"
#include "records/binary_data_mgr.h"
#include "records/map_load.h"
#include "records/profile.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

using namespace fixture;

// The test map shipped as package map 0, a battle on it with the HUD's rules, the profile written.
class MenuWorld : public ::testing::Test {
  protected:
    // The map and a default profile go to disk before the battle is built, because restarting
    // reads the map again and crediting or storing settings works on the profile file. The clock
    // is reset and the generator seeded so that each test starts from the same numbers.
    void SetUp() override {
        Log::SetStderr(false);
        写入试验地图(dirs.packageDir);
        ASSERT_TRUE(SavePlayerData(New<PlayerData>()));
        Time::Reset();
        Random::Seed(3);
        b = std::make_unique<无窗战场>();
        b->帧(0);
        b->挂HUD();
        o = &b->o();
    }
    void TearDown() override {
        b.reset();
        ResetHooks();
        Time::Reset();
        Time::timeScale = 1;
        Log::SetStderr(true);
    }
    // An ASSERT inside a helper returns from the helper alone: a failed start is recorded, but the
    // calling test still runs on.
    void 开局(int 模式 = 1, bool 选择 = false) {
        auto r = b->开局(试验地图(), 模式, 0, 选择);
        ASSERT_TRUE(r) << r.message();
    }
    static bool 有存档() { return FileExists(BinaryDataMgr::PathOf(SaveGame::kSlot)); }
    static fs::path 档案路径() { return BinaryDataMgr::PathOf(PlayerData::kFile); }
    // Read in binary so that two results can be compared byte for byte. A file that cannot be
    // opened gives an empty string.
    static std::string 档案字节() {
        std::ifstream f(档案路径(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Declared before the battle, so the directories are destroyed after it.
    test::临时数据目录 dirs{"menu", true};
    std::unique_ptr<无窗战场> b;
    // Points into b and is dead once b is reset.
    全局* o = nullptr;
};

TEST_F(MenuWorld, SavingAndRestartingAreRefusedWhereTheMenuSays) {
    struct Case {
        int 模式;
        bool 选择;
        bool 可存, 可重开;
    };
    const Case cases[] = {
        {1, false, true, true},   // a campaign
        {0, true, false, true},   // free conquest while the faction is chosen
        {3, false, false, false}, // the trial
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << k.模式);
        // The campaign case leaves a save behind. Without this removal the refused saves of the
        // later cases would seem to have written one.
        std::filesystem::remove(BinaryDataMgr::PathOf(SaveGame::kSlot));
        开局(k.模式, k.选择);
        EXPECT_EQ(系统菜单::禁止存档(*o), !k.可存);
        EXPECT_EQ(系统菜单::禁止重开(*o), !k.可重开);
        auto saved = 系统菜单::存档(*o);
        EXPECT_EQ(bool(saved), k.可存);
        EXPECT_EQ(有存档(), k.可存);
        if (!k.可存) {
            EXPECT_EQ(saved.message(), "禁止存档");
        }
        if (!k.可重开) {
            城* first = o->listC[0];
            // A mark: a restart that went through would put the duration back to 0, as the restart
            // test further down shows.
            o->st->回合时长 = 50;
            auto r = 系统菜单::重开(*o);
            ASSERT_FALSE(r);
            EXPECT_EQ(r.message(), "禁止重开");
            EXPECT_EQ(o->listC[0], first);
            EXPECT_EQ(o->st->回合时长, 50);
        }
    }
}

TEST_F(MenuWorld, ASaveWithAnOfferDuePostponesItTenSecondsAndKeepsNoOffer) {
    开局();
    ASSERT_FLOAT_EQ(o->下个奖励时间(), 30);
    o->st->回合时长 = 35;  // the offer at 30 s is due
    // Three skills are put on offer by hand, so the save has something to drop.
    o->lj = 技能池::Get技能总(3);
    ASSERT_EQ(o->lj.Count(), 3);
    ASSERT_TRUE(系统菜单::存档(*o));
    EXPECT_EQ(o->lj.Count(), 0);
    auto read = BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot);
    ASSERT_TRUE(read && *read);
    EXPECT_FLOAT_EQ((*read)->st->奖励延迟, 10);
    EXPECT_FLOAT_EQ((*read)->st->回合时长, 35);

    // Loaded, the battle draws its next offer at 40 s, not before.
    ASSERT_TRUE(存档::Load(*o));
    // The usual 30 s plus the stored delay of 10. The loops below stop just short of 40 and just
    // past it, so rounding in the summed 1/60 s steps cannot decide the result.
    EXPECT_FLOAT_EQ(o->下个奖励时间(), 40);
    while (o->st->回合时长 < 39.9f) b->帧(1.f / 60);
    EXPECT_EQ(b->领奖次数(), 0);
    while (o->st->回合时长 < 40.2f) b->帧(1.f / 60);
    EXPECT_EQ(b->领奖次数(), 1);

    // Saved before an offer is due: nothing moves.
    const float delay = o->st->奖励延迟;
    ASSERT_TRUE(系统菜单::存档(*o));
    EXPECT_FLOAT_EQ(o->st->奖励延迟, delay);
}

TEST_F(MenuWorld, TheTimeButtonStepsThroughThreeModesAndStoresEachInTheProfile) {
    // Anything outside 0..2 goes to 0. A plain (m + 1) % 3 would not do: it gives 1 for 3 and 2
    // for 1000.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {-1, 0}, {1000, 0}};
    for (auto [m, next] : steps) EXPECT_EQ(系统菜单::下个时间显示模式(m), next) << m;

    开局();
    o->mode->时间显示模式 = 0;
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(系统菜单::换时间显示模式(*o));
        EXPECT_EQ(o->mode->时间显示模式, expected);
        // Loaded from disk after each press, so a mode changed only in memory would fail here.
        auto pd = LoadPlayerData();
        ASSERT_TRUE(pd && *pd);
        EXPECT_EQ((*pd)->set->mode->时间显示模式, expected) << "saved at each press";
    }
    // A mode out of range from a damaged save: shown as the calendar, and the button starts again at 0.
    const std::string calendar = o->Get时间();
    o->mode->时间显示模式 = 9;
    // The loop above ended on mode 0, so the text that 9 has to match is the one for mode 0.
    EXPECT_EQ(o->Get时间(), calendar);
    ASSERT_TRUE(系统菜单::换时间显示模式(*o));
    EXPECT_EQ(o->mode->时间显示模式, 0);
}

TEST_F(MenuWorld, AProfileThatDoesNotLoadIsNeitherWrittenNorReplaced) {
    开局();
    // The temporary stream closes at the end of this statement, so the bad bytes are on disk
    // before the next line reads them.
    std::ofstream(档案路径(), std::ios::binary | std::ios::trunc) << "damaged";
    const std::string before = 档案字节();
    o->mode->时间显示模式 = 0;
    EXPECT_FALSE(系统菜单::换时间显示模式(*o));
    EXPECT_EQ(o->mode->时间显示模式, 1) << "the battle still shows the next mode";
    // Flipped so that there is a real change which a successful store would have written.
    o->set->多兵线 = !o->set->多兵线;
    EXPECT_FALSE(系统菜单::存设置(*o));
    EXPECT_EQ(档案字节(), before);
}

TEST_F(MenuWorld, RestartCreditsTheBattleBeingLeftAndSetsUpTheFreshMap) {
    开局();
    auto pd0 = LoadPlayerData();
    ASSERT_TRUE(pd0 && *pd0);
    const int64_t 游戏t = (*pd0)->生涯->游戏t, 实际t = (*pd0)->生涯->实际t;
    // Copied into a string, so the name does not depend on objects that the restart replaces.
    const std::string leader(std::string_view(o->Gx(o->player)->p->NameX));
    // 200 and 150 differ on purpose: crediting one counter with the other's time would show.
    o->st->回合时长 = 200;
    o->st->经验时长 = 150;
    o->listC[洛阳]->S->兵力 = 99999;
    城* old = o->listC[0];
    // Holding the reference keeps the old map alive, so the fresh one cannot land at the same
    // address and the pointer comparison below means something.
    const Ref<战役> oldMap = o->当前战役;

    ASSERT_TRUE(系统菜单::重开(*o));
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    EXPECT_EQ((*pd)->生涯->游戏t, 游戏t + 200) << "the old battle's time, not the fresh one's zero";
    EXPECT_EQ((*pd)->生涯->实际t, 实际t + 150);
    EXPECT_NE(o->当前战役.get(), oldMap.get()) << "the map read afresh";
    EXPECT_FLOAT_EQ(o->st->回合时长, 0);
    ASSERT_EQ(o->listC.size(), static_cast<size_t>(k城数));
    EXPECT_NE(o->listC[0], old);
    EXPECT_NE(o->listC[洛阳]->S->兵力, 99999);
    EXPECT_TRUE(o->gaming);
    EXPECT_EQ(std::string_view(o->Gx(o->player)->p->NameX), leader);
}

TEST_F(MenuWorld, ARestartWhoseMapDoesNotLoadLeavesTheBattleAndTheProfile) {
    开局();
    // The package is spoiled and the file at the other path removed, so the restart has no
    // readable map to fall back on. The 120 s set below would show up in the profile if they were
    // credited before the map was read.
    std::ofstream(地图包路径("0"), std::ios::binary | std::ios::trunc) << "not a map";
    std::filesystem::remove(地图副本路径("0"));
    o->st->回合时长 = 120;
    城* first = o->listC[0];
    const std::string before = 档案字节();
    EXPECT_FALSE(系统菜单::重开(*o));
    EXPECT_EQ(o->listC[0], first);
    EXPECT_FLOAT_EQ(o->st->回合时长, 120);
    EXPECT_TRUE(o->当前战役);
    EXPECT_EQ(档案字节(), before) << "nothing credited";
}

TEST_F(MenuWorld, ContinuingRunsTheBattleAndItsMusicOnUnlessAFactionIsBeingChosen) {
    for (bool 选择 : {false, true}) {
        开局(选择 ? 0 : 1, 选择);
        // The music is started and then paused, and the battle stopped, so 继续 finds both at rest
        // and has to set both going again.
        o->music->Play("曲");
        o->gaming = false;
        o->music->Pause();
        ASSERT_FALSE(o->music->isPlaying());
        系统菜单::继续(*o);
        EXPECT_EQ(o->gaming, !选择);
        EXPECT_EQ(o->music->isPlaying(), !选择);
        EXPECT_EQ(o->music->isPaused(), 选择);
    }
}

TEST_F(MenuWorld, LeavingCreditsTheBattleAndEndsTheFactionChoice) {
    开局(0, true);
    auto pd0 = LoadPlayerData();
    ASSERT_TRUE(pd0 && *pd0);
    const int64_t 游戏t = (*pd0)->生涯->游戏t;
    // Played time that is in no profile yet, so the difference of 75 can only come from leaving.
    o->st->回合时长 = 75;
    系统菜单::退出战斗(*o);
    EXPECT_FALSE(o->select);
    EXPECT_FALSE(o->foging);
    auto pd = LoadPlayerData();
    ASSERT_TRUE(pd && *pd);
    EXPECT_EQ((*pd)->生涯->游戏t, 游戏t + 75);
}

}  // namespace
}  // namespace fh
