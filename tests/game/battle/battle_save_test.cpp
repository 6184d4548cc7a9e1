/*
 * Checks that a running battle can be written to the save slot and read back without losing or
 * inventing state, and that bad saves are refused. Tests set up a small battle, save it, and often
 * load the file as a separate SaveGame, change that graph, and write it back before loading it
 * into the battle. They all work with the same slot, so a test has to write the file it depends
 * on. Comparisons use the serialized bytes or a hash of the battle's state.
 */
#include "game/battle/battle_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/random.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/binary_data_mgr.h"
#include "records/nrbf/nrbf.h"

namespace fh {
namespace {

using namespace fixture;

// Reads the slot back from storage instead of looking at the running battle. A failed read is
// reported and gives a null reference, so a caller that goes on to use the result can stop on it.
Ref<SaveGame> 读存档() {
    auto r = BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot);
    EXPECT_TRUE(r) << r.message();
    return r ? *r : Ref<SaveGame>();
}

// A battle with marching troops of two owners and routes of a player city and a computer city.
void 布局(试验战场& b) {
    // A fatal assertion here leaves only this helper, not the test that called it.
    auto& o = b.o();
    ASSERT_NE(o.listC[洛阳]->出兵(300, o.listC[长安], false), nullptr);
    ASSERT_NE(o.listC[长安]->出兵(200, o.listC[许昌], false), nullptr);
    o.listC[许昌]->定时目标s.push_back(o.listC[宛城]);
    o.listC[汉中]->定时目标s.push_back(o.listC[襄阳]);
    b.帧(30);
    ASSERT_GE(o.listB.size(), 2u);
}

// What a load changes by design, set alike on both sides.
void 归一(const Ref<SaveGame>& sg, int player) {
    // Loading stamps the time, gives the troops new ids, which raises maxId, and drops the routes
    // of cities the player does not own. Without levelling these fields, two correct saves would
    // differ.
    sg->SaveID = 0;
    sg->st->读档时间 = 0;
    sg->jc->maxId = 0;
    for (auto& t : *sg->listB) t->life = 0;
    for (auto& c : *sg->listC)
        if (c->所属 != player) c->定时目标s = List<int>::New();
}

// Saves, loads and saves again, then compares the two files record by record. A field that is lost
// or recomputed differently on the way shows up as a difference.
TEST(BattleSave, SaveLoadSaveGivesTheSameGraph) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    // A load refreshes every troop and ends with the set-up's last step, which recompute the troops'
    // speeds and the cities' rates; run them here too.
    for (兵* t : o.listB) t->兵变化();
    o.开局最终处理();
    ASSERT_TRUE(存档::Save(o));
    Ref<SaveGame> first = 读存档();
    ASSERT_TRUE(first);
    const size_t troops = o.listB.size();
    const int maxId = o.jc->maxId;

    ASSERT_TRUE(存档::Load(o));
    EXPECT_EQ(o.listB.size(), troops);
    // Each loaded troop takes a fresh id from the counter.
    EXPECT_EQ(o.jc->maxId, maxId + static_cast<int>(troops));
    EXPECT_GT(o.st->读档时间, 0);
    EXPECT_TRUE(o.gaming);
    EXPECT_FALSE(o.观察者);
    // Only the player's cities get their routes back.
    ASSERT_EQ(o.listC[许昌]->定时目标s.size(), 1u);
    EXPECT_EQ(o.listC[许昌]->定时目标s[0], o.listC[宛城]);
    EXPECT_TRUE(o.listC[汉中]->定时目标s.empty());
    // Troops keep their cities, strength and owner; the map's city records are the cities' records.
    for (兵* t : o.listB) {
        ASSERT_NE(t->出发, nullptr);
        ASSERT_NE(t->目标, nullptr);
    }
    ASSERT_TRUE(o.当前战役);
    // Compares addresses, not contents: the map and the city must share one record. Two equal
    // copies would drift apart as soon as the battle changed one of them.
    EXPECT_EQ((*o.当前战役->listCd)[0].get(), o.listC[0]->S.get());

    ASSERT_TRUE(存档::Save(o));
    Ref<SaveGame> second = 读存档();
    ASSERT_TRUE(second);
    归一(first, first->player);
    归一(second, second->player);
    // Part by part first, so a difference names its record.
    ASSERT_EQ(first->listC.Count(), second->listC.Count());
    for (int i = 0; i < first->listC.Count(); ++i)
        EXPECT_EQ(nrbf::Write((*first->listC)[i]), nrbf::Write((*second->listC)[i])) << "city " << i;
    ASSERT_EQ(first->listB.Count(), second->listB.Count());
    for (int i = 0; i < first->listB.Count(); ++i)
        EXPECT_EQ(nrbf::Write((*first->listB)[i]), nrbf::Write((*second->listB)[i]))
            << "troop " << i << " " << (*first->listB)[i]->speed << "/" << (*second->listB)[i]->speed << " "
            << (*first->listB)[i]->出发id << "/" << (*second->listB)[i]->出发id << " "
            << (*first->listB)[i]->地形状态 << "/" << (*second->listB)[i]->地形状态 << " "
            << (*first->listB)[i]->dying << "/" << (*second->listB)[i]->dying;
    ASSERT_EQ(first->listGx.Count(), second->listGx.Count());
    for (int i = 0; i < first->listGx.Count(); ++i)
        EXPECT_EQ(nrbf::Write((*first->listGx)[i]), nrbf::Write((*second->listGx)[i])) << "faction " << i;
    EXPECT_EQ(nrbf::Write(first->st), nrbf::Write(second->st));
    EXPECT_EQ(nrbf::Write(first->jc), nrbf::Write(second->jc));
    EXPECT_EQ(nrbf::Write(first->sy), nrbf::Write(second->sy));
    // The whole graph comes last. It also covers fields outside the parts above and the way
    // records refer to one another.
    EXPECT_EQ(nrbf::Write(first), nrbf::Write(second));
}

TEST(BattleSave, TwoRunsFromOneSaveGiveTheSameBattle) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    ASSERT_TRUE(存档::Save(o));
    uint64_t hash[2] = {};
    for (uint64_t& h : hash) {
        // The seed is set before the load, so numbers drawn during the load repeat as well. The
        // second load replaces a battle that has run for 600 frames, so anything left over from it
        // would change the hash.
        Random::Seed(77);
        ASSERT_TRUE(存档::Load(o));
        b.帧(600);
        h = 状态哈希(o);
    }
    EXPECT_EQ(hash[0], hash[1]);
}

// A failed load must give an error code and a message and leave the running battle exactly as it
// was. The state hash is taken right before and right after each attempt.
TEST(BattleSave, DamagedOrMissingSaveChangesNothing) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    ASSERT_TRUE(存档::Save(o));
    auto good = BinaryDataMgr::Instance().LoadBytes(SaveGame::kSlot);
    // Two checks are needed: the read itself must succeed, and there must be a file to return.
    ASSERT_TRUE(good && good->has_value());
    const std::string bytes = **good;

    auto 无势力 = New<SaveGame>();
    无势力->listC->push_back(New<城Data>());
    auto bad = nrbf::Write(无势力);
    auto 坏玩家 = 读存档();
    坏玩家->player = 99;
    auto badPlayer = nrbf::Write(坏玩家);
    auto 越界玩家 = 读存档();
    // Valid indices end at Count() - 1, so this is the smallest value that is too large.
    越界玩家->player = 越界玩家->listGx.Count();  // one past the last faction
    auto pastLast = nrbf::Write(越界玩家);

    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        ErrorCode code;
    };
    const Case cases[] = {
        {"garbage", std::string("not a save at all"), ErrorCode::invalid},
        {"truncated", bytes.substr(0, bytes.size() / 2), ErrorCode::invalid},
        {"no factions", std::string(bad.begin(), bad.end()), ErrorCode::invalid},
        {"unknown player", std::string(badPlayer.begin(), badPlayer.end()), ErrorCode::invalid},
        {"player one past the last faction", std::string(pastLast.begin(), pastLast.end()), ErrorCode::invalid},
        {"missing", std::nullopt, ErrorCode::missing},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::error_code ec;
        // Removes the previous case's file, without which the missing case would find one. The
        // error code overload keeps a file that is already gone from throwing.
        std::filesystem::remove(BinaryDataMgr::PathOf(SaveGame::kSlot), ec);
        if (k.file) {
            ASSERT_TRUE(BinaryDataMgr::Instance().SaveBytes(*k.file, SaveGame::kSlot));
        }
        const uint64_t before = 状态哈希(o);
        const size_t troops = o.listB.size();
        auto r = 存档::Load(o);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.code(), k.code);
        EXPECT_FALSE(r.message().empty());
        EXPECT_EQ(状态哈希(o), before);
        EXPECT_EQ(o.listB.size(), troops);
        EXPECT_TRUE(o.gaming);
    }
}

TEST(BattleSave, AShortListOfEnemyKindsMetIsWidenedOnLoad) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    o.mode->禁止兵种 = false;
    ASSERT_TRUE(存档::Save(o));
    Ref<SaveGame> sg = 读存档();
    (*sg->listGx)[1]->迎敌 = List<int>::New({1, 2, 3, 4, 5});
    (*sg->listGx)[2]->迎敌 = List<int>::New({1, 2, 3, 4, 5, 6});
    // Writes the edited graph directly. 存档::Save would store the running battle and lose the
    // edits.
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(sg, SaveGame::kSlot));
    ASSERT_TRUE(存档::Load(o));
    // Five entries leave no room for troop kind 5: they start again at six zeros; six are kept.
    EXPECT_EQ(*o.Gx(1)->迎敌, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(*o.Gx(2)->迎敌, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Bad ids are dropped one at a time: the valid stop on the route survives next to 99 and -1, and
// the troop stays in the battle with null in place of its cities.
TEST(BattleSave, UnknownCityIdsAreDropped) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    ASSERT_TRUE(存档::Save(o));
    Ref<SaveGame> sg = 读存档();
    (*sg->listC)[许昌]->定时目标s->push_back(99);
    (*sg->listC)[许昌]->定时目标s->push_back(-1);
    (*sg->listB)[0]->目标id = 99;
    (*sg->listB)[0]->出发id = -5;
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(sg, SaveGame::kSlot));
    ASSERT_TRUE(存档::Load(o));
    ASSERT_EQ(o.listC[许昌]->定时目标s.size(), 1u);
    EXPECT_EQ(o.listC[许昌]->定时目标s[0], o.listC[宛城]);
    EXPECT_EQ(o.listB[0]->目标, nullptr);
    EXPECT_EQ(o.listB[0]->出发, nullptr);
    b.帧(60);  // a troop without cities does not crash the battle
}

// A troop hit to death leaves listB at once and its object 0.45 s later: a load in between must take it
// with the old battle, or it reads the old map's freed cities (caught by the sanitizer build).
TEST(BattleSave, ATroopDyingAtTheLoadGoesWithTheOldBattle) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    const size_t troops = o.listB.size();
    兵* dying = o.listB[0];
    ASSERT_NE(dying->目标, nullptr);
    // The load destroys the troop, after which the plain pointer must not be followed. This
    // reference can still be asked and gives null once the component is gone.
    ComponentRef<兵> ref(dying);
    dying->DieXby(nullptr, 0);
    ASSERT_TRUE(dying->S->dying);
    ASSERT_EQ(o.listB.size(), troops - 1);
    ASSERT_TRUE(存档::Save(o));
    ASSERT_TRUE(存档::Load(o));
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(o.listB.size(), troops - 1);
    b.帧(1);
    // Counts the objects under the troop parent, not just the list. A dying troop left over from
    // the old battle would be missing from the list but still be counted here.
    EXPECT_EQ(o.兵表->childCount(), o.listB.size());
    b.帧(60);  // the troops of the loaded battle march on to the new cities
}

TEST(BattleSave, PlayerAndOwnersMustNameAFactionOfTheSave) {
    试验战场 b;
    布局(b);
    auto& o = b.o();
    ASSERT_TRUE(存档::Save(o));
    const int n = o.listGx.Count();
    struct Case {
        const char* name;
        int player, owner, troopOwner;
        std::string why;
    };
    // Faction ids run from 0 to n - 1, and 0 is accepted for the observer. The lowest int is
    // included because it has no positive counterpart, so a check that negated it would overflow.
    const Case cases[] = {
        {"last faction", n - 1, n - 1, n - 1, ""},
        {"observer", 0, 0, 0, ""},
        {"player one past the last", n, 1, 1, "存档的玩家势力不存在"},
        {"negative player", -1, 1, 1, "存档的玩家势力不存在"},
        {"city owner one past the last", 1, n, 1, "存档的城市属于不存在的势力"},
        {"city owner the lowest int", 1, std::numeric_limits<int>::min(), 1, "存档的城市属于不存在的势力"},
        {"troop owner one past the last", 1, 1, n, "存档的部队属于不存在的势力"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Read again for each case, so that the changes of one do not carry over into the next.
        Ref<SaveGame> sg = 读存档();
        sg->player = k.player;
        (*sg->listC)[0]->所属 = k.owner;
        (*sg->listB)[0]->所属 = k.troopOwner;
        EXPECT_EQ(存档::结构错误(*sg), k.why);
    }
}

// A refused save must not leave a file behind either, so the slot is checked as well as the
// result.
TEST(BattleSave, EndedBattleOrFactionChoiceIsNotSaved) {
    struct Case {
        const char* name;
        bool success, fail, select;
    };
    const Case cases[] = {
        {"won", true, false, false}, {"lost", false, true, false}, {"choosing", false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        试验战场 b;
        auto& o = b.o();
        o.success = k.success;
        o.fail = k.fail;
        o.select = k.select;
        EXPECT_FALSE(存档::Save(o));
        EXPECT_FALSE(std::filesystem::exists(BinaryDataMgr::PathOf(SaveGame::kSlot)));
    }
}

TEST(BattleSave, CheckRefusesVoidShortAndUnplacedSaves) {
    auto city = [](float x, float y) {
        auto c = New<城Data>();
        c->位置x = x;
        c->位置y = y;
        return c;
    };
    struct Case {
        const char* name;
        bool 作废;
        std::vector<std::pair<float, float>> at;
        bool ok;
    };
    // A usable save is not void and has at least two cities, the first two of them not both at the
    // origin. One at the origin is fine, while a third city placed elsewhere does not rescue the
    // last case.
    const Case cases[] = {
        {"two placed", false, {{1, 0}, {0, 0}}, true},
        {"void", true, {{1, 0}, {2, 0}}, false},
        {"one city", false, {{1, 0}}, false},
        {"both at origin", false, {{0, 0}, {0, 0}, {3, 3}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveGame sg;
        sg.作废 = k.作废;
        for (auto [x, y] : k.at) sg.listC->push_back(city(x, y));
        EXPECT_EQ(存档::检查存档(sg), k.ok);
    }
}

TEST(BattleSave, LoadWithoutRulesGivesDefaultRulesWithPopulationModelZero) {
    试验战场 b;
    auto& o = b.o();
    ASSERT_TRUE(存档::Save(o));
    Ref<SaveGame> sg = 读存档();
    // With both records absent, the load has to create them. The reward count is then taken from
    // the save's own field, so the 4 set here must turn up in the new record.
    sg->mode = nullptr;
    sg->jc = nullptr;
    sg->已选奖励 = 4;
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(sg, SaveGame::kSlot));
    ASSERT_TRUE(存档::Load(o));
    ASSERT_TRUE(o.mode);
    EXPECT_EQ(o.mode->人口mode, 0);
    ASSERT_TRUE(o.jc);
    EXPECT_EQ(o.jc->已选奖励, 4);
}

}  // namespace
}  // namespace fh
