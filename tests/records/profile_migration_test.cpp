// Bringing an older profile up to data version 1307.

#include <gtest/gtest.h>

#include "records/battle_records.h"
#include "records/items.h"
#include "records/player_data.h"
#include "temp_data_dir.h"

namespace fh {
namespace {

using Migration = testing::TempDataDir;

// A profile at `version` with something for every step to change.
Ref<PlayerData> OldProfile(int version) {
    // Each value set here is one that a migration step changes or must leave alone, so a test can
    // tell from the result which steps ran. New<PlayerData>() fills in the rest.
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = version;
    // These four are non-zero and differ from one another, so a cleared total can't be mistaken
    // for an untouched one, nor one field for another.
    pd->生涯->killX = 11;
    pd->生涯->sk_killX = 12;
    pd->生涯->deadX = 13;
    pd->生涯->tr_deadX = 14;
    pd->id = "old-device";
    // Empty, so the last step has an id to fill in.
    pd->id2 = "";
    // With 10 of item 1 held against 30 here, the seal step has something to move: 10 + 30 = 40,
    // and 将印 drops to 0.
    pd->将印 = 30;
    pd->items->Add(1, 10);
    // This record has only the older kill and dead counts, which the record step copies into killX
    // and deadX. The second one has its own killX and deadX, which must survive.
    auto old = New<Record>();
    old->kill = 500;
    old->dead = 70;
    auto kept = New<Record>();
    kept->kill = 1;
    kept->killX = 9000;
    kept->dead = 2;
    kept->deadX = 8000;
    pd->records->Add(2, List<Ref<Record>>::New({old, kept}));
    pd->persons->push_back(New<Person>());
    pd->persons->push_back(New<Person>());
    // Null on purpose: the migration has to create these three objects whatever the version.
    pd->set = nullptr;
    pd->礼包 = nullptr;
    pd->firstRecords = nullptr;
    return pd;
}

// A void function, because ASSERT_TRUE returns without a value. A failed assertion leaves only
// this helper, and the calling test runs on.
void SaveBattle(bool 作废) {
    auto sg = New<SaveGame>();
    sg->作废 = 作废;
    sg->mapName = "赤壁";
    ASSERT_TRUE(BinaryDataMgr::Instance().Save(sg, "AutoSave", ""));
}

// False covers a failed load and a null object as well as a save that isn't marked.
bool BattleVoid() {
    auto sg = BinaryDataMgr::Instance().Load<SaveGame>("AutoSave");
    return sg && *sg && (*sg)->作废;
}

// Each flag says whether that step should run from the given version. The table puts the limits
// at: records below 1303, totals below 1304, seals below 1305, id2 below 1306.
struct VersionCase {
    int version;
    bool records, totals, seals, id2;  // steps 5, 6, 7, 8
};

// Walks the versions on both sides of each limit. 1308 shows that only an exact 1307 is left
// alone: a higher number still goes through steps 3 and 4 and comes out as 1307.
TEST_F(Migration, VersionSteps) {
    const VersionCase cases[] = {
        {0, true, true, true, true},        {1300, true, true, true, true},
        {1302, true, true, true, true},     {1303, false, true, true, true},
        {1304, false, false, true, true},   {1305, false, false, false, true},
        {1306, false, false, false, false}, {1308, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Written afresh each round, since an earlier case may have marked the battle save void.
        SaveBattle(false);
        int leaders = 0;
        // The hook replaces the real person update and counts its calls. It holds a reference to
        // this round's counter, so each round installs its own.
        SetPersonUpdater([&](Person&) { ++leaders; });
        auto pd = OldProfile(c.version);
        // The result has two levels: r says whether the migration failed, *r whether anything was
        // migrated and saved.
        auto r = pd->更新130();
        ASSERT_TRUE(r) << r.message();
        EXPECT_TRUE(*r);
        EXPECT_EQ(leaders, 2);                                                  // step 3 always
        ASSERT_TRUE(pd->set && pd->set->mode && pd->礼包 && pd->firstRecords);  // step 4 always
        EXPECT_EQ(pd->生涯->更新版本, 1307);

        const auto& recs = *pd->records->Get(2);
        EXPECT_EQ(recs[0]->killX, c.records ? 500 : 0);
        EXPECT_EQ(recs[0]->deadX, c.records ? 70 : 0);
        EXPECT_EQ(recs[1]->killX, 9000);  // a record with its own killX stays
        EXPECT_EQ(recs[1]->deadX, 8000);

        EXPECT_EQ(pd->生涯->killX, c.totals ? 0 : 11);
        EXPECT_EQ(pd->生涯->tr_deadX, c.totals ? 0 : 14);
        // Clearing the totals and voiding the battle save belong to the same step, so one flag
        // covers both.
        EXPECT_EQ(BattleVoid(), c.totals);

        EXPECT_EQ(pd->items->Get(1), c.seals ? 40 : 10);
        EXPECT_EQ(pd->将印, c.seals ? 0 : 30);

        if (c.id2)
            EXPECT_EQ(pd->id2, PlayerData::GetInstallationID());
        else
            EXPECT_EQ(pd->id2, "");

        // Saved as "PlayerData" with the new version.
        auto saved = BinaryDataMgr::Instance().Load<PlayerData>("PlayerData");
        // Read back from disk, so this proves the save took place and not just the change in
        // memory.
        ASSERT_TRUE(saved && *saved);
        EXPECT_EQ((*saved)->生涯->更新版本, 1307);
        EXPECT_EQ((*saved)->items->Get(1), pd->items->Get(1));
    }
}

// At exactly 1307 the call succeeds with false and does nothing: no person update, no repair of
// the null set, no file.
TEST_F(Migration, CurrentVersionIsNotSavedAgain) {
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = 1307;
    pd->set = nullptr;
    int leaders = 0;
    SetPersonUpdater([&](Person&) { ++leaders; });
    auto r = pd->更新130();
    ASSERT_TRUE(r);
    EXPECT_FALSE(*r);
    EXPECT_EQ(leaders, 0);
    EXPECT_EQ(pd->set, nullptr);
    EXPECT_FALSE(fs::exists(FileIn("PlayerData")));
}

// Without a 生涯 object there is no version to read. The profile is migrated all the same, and a new
// object is put in to hold the number.
TEST_F(Migration, MissingCareerIsVersionZero) {
    auto pd = New<PlayerData>();
    pd->生涯 = nullptr;
    auto r = pd->更新130();
    ASSERT_TRUE(r && *r);
    ASSERT_TRUE(pd->生涯);
    EXPECT_EQ(pd->生涯->更新版本, 1307);
}

struct SealCase {
    int held;
    bool haveKey;
    int 将印;
    int heldAfter;
    int 将印After;
};

// Seals move only while the held count is strictly below 将印: 10 against 30 gives 40 and 0, but 30
// against 30 stays. The last case would pass the top of a 32-bit int, so the sum stops at
// 2147483647.
TEST_F(Migration, SealsMoveIntoItemOneOnlyWhenFewerAreHeld) {
    const SealCase cases[] = {
        {40, true, 30, 40, 30},  // enough held: nothing moves
        {10, true, 30, 40, 0},
        {30, true, 30, 30, 30},
        {0, false, 30, 30, 0},
        {0, false, 0, 0, 0},
        {2147483600, true, 2147483647, 2147483647, 0},  // saturates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        auto pd = New<PlayerData>();
        // 1304 is the last version that still runs the seal step, and it skips the record and
        // totals steps.
        pd->生涯->更新版本 = 1304;
        pd->将印 = c.将印;
        if (c.haveKey) pd->items->Add(1, c.held);
        ASSERT_TRUE(pd->更新130());
        EXPECT_EQ(pd->items->Get(1), c.heldAfter);
        EXPECT_EQ(pd->将印, c.将印After);
    }
}

// Nulls at each level are passed over: the roster, the record dictionary, a list in it, a record
// in a list and a person. A good record next to a null one is still converted.
TEST_F(Migration, NullRosterAndRecordsCountAsEmpty) {
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = 1300;
    pd->persons = nullptr;
    pd->records = nullptr;
    auto r = pd->更新130();
    ASSERT_TRUE(r && *r) << r.message();
    ASSERT_TRUE(pd->persons);
    EXPECT_EQ(pd->persons->size(), 0u);

    auto pd2 = New<PlayerData>();
    pd2->生涯->更新版本 = 1300;
    auto good = New<Record>();
    good->kill = 5;
    pd2->records->Add(1, List<Ref<Record>>());  // a null list
    pd2->records->Add(2, List<Ref<Record>>::New({nullptr, good}));
    pd2->persons->push_back(nullptr);
    auto r2 = pd2->更新130();
    ASSERT_TRUE(r2 && *r2) << r2.message();
    EXPECT_EQ((*pd2->records->Get(2))[1]->killX, 5);
}

// 1303 is the last version that touches the battle save. A save that can't be read is logged and
// its bytes stay put, and the migration still counts as done.
TEST_F(Migration, DamagedBattleSaveIsLoggedAndKept) {
    Put(FileIn("AutoSave"), "not a save");
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = 1303;
    Log::Capture log;
    auto r = pd->更新130();
    ASSERT_TRUE(r && *r);
    EXPECT_TRUE(log.Contains("存档错误"));
    EXPECT_EQ(Slurp(FileIn("AutoSave")), "not a save");
}

// Voiding applies to a save that exists. With none on disk, the step must not write an empty one.
TEST_F(Migration, NoBattleSaveIsNotCreated) {
    auto pd = New<PlayerData>();
    pd->生涯->更新版本 = 1300;
    ASSERT_TRUE(pd->更新130());
    EXPECT_FALSE(fs::exists(FileIn("AutoSave")));
}

}  // namespace
}  // namespace fh
