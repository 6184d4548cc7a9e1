// The two profiles the class library wrote load with the values their listings show, and what we write
// for them holds the same records in the same order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/nrbf/nrbf.h"
#include "records/player_data.h"
#include "temp_data_dir.h"

namespace fh {
namespace {

using Samples = testing::TempDataDir;

// EXPECT rather than ASSERT, because the function returns a value. A failed read gives null, so
// callers assert on the pointer before using it.
Ref<PlayerData> LoadSample(const std::string& bytes) {
    auto r = nrbf::Read<PlayerData>(bytes);
    EXPECT_TRUE(r) << r.message();
    return r ? *r : nullptr;
}

// Only a view of the string's bytes: the string must outlive the span.
std::span<const uint8_t> Span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// One line per record in stream order: its kind, class and members, or its array shape, primitive data
// and string text. Ids are left out: nothing depends on them.
std::vector<std::string> RecordSequence(std::span<const uint8_t> bytes) {
    // A failed parse gives an empty list besides the test failure, so callers can go on without a
    // null check.
    auto g = nrbf::Parse(bytes);
    EXPECT_TRUE(g) << g.message();
    std::vector<std::string> out;
    if (!g) return out;
    for (const auto& o : g->objects) {
        std::string line = std::to_string(static_cast<int>(o.kind)) + " len=" + std::to_string(o.length);
        if (o.kind == nrbf::ObjKind::Class) {
            const auto& c = g->ClassOf(o);
            line += " " + c.name + " [";
            for (const auto& m : c.members) line += m + ",";
            line += "]";
            // Raw bits are printed, so a float has to match exactly and not just closely. Slots of
            // other kinds add nothing to the line.
            for (const auto& v : o.slots)
                if (v.kind == nrbf::Value::Kind::Primitive) line += " " + std::to_string(v.bits);
        } else {
            line += " ";
            line += o.data;
        }
        out.push_back(line);
    }
    return out;
}

// Checks a profile with default settings and empty lists. Besides the values it checks identity:
// strings that are one object in the stream must be one object after loading.
TEST_F(Samples, NewProfile) {
    const std::string bytes = Fixture("sample-playerdata-new.bin");
    auto pd = LoadSample(bytes);
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->id, "");
    EXPECT_EQ(pd->id.ptr(), pd->id2.ptr());  // one string object
    EXPECT_EQ(pd->nameX, "Player");
    EXPECT_EQ(pd->exp, 0);
    EXPECT_EQ(pd->lastAd.ticks, 0);
    ASSERT_TRUE(pd->set && pd->set->mode && pd->生涯 && pd->persons && pd->items && pd->records);
    EXPECT_FLOAT_EQ(pd->set->音乐, 0.07f);
    EXPECT_TRUE(pd->set->试炼撤退);
    EXPECT_EQ(pd->set->倍速级, 2);
    EXPECT_EQ(*pd->set->关卡, std::vector<int>(6, 0));
    EXPECT_EQ(pd->set->mode->人口mode, 1);
    EXPECT_TRUE(pd->set->mode->禁止兵种);
    EXPECT_EQ(pd->生涯->天道, -2);
    // The same shared string again, this time reached from inside 生涯.
    EXPECT_EQ(pd->生涯->版本号.ptr(), pd->id.ptr());
    EXPECT_EQ(pd->persons->size(), 0u);
    EXPECT_EQ(pd->items->Count(), 0);
    EXPECT_EQ(pd->records->Count(), 0);
    EXPECT_EQ(*pd->保底, (std::vector<int>{3, 9}));
    ASSERT_TRUE(pd->礼包);
    EXPECT_EQ(pd->礼包->size(), 0u);
}

// Covers what the new profile leaves empty: filled dictionaries, a null in a string list, nested
// record lists and an object shared by two owners.
TEST_F(Samples, UsedProfile) {
    auto pd = LoadSample(Fixture("sample-playerdata-used.bin"));
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->id, "peer-device-0001");
    EXPECT_EQ(pd->id2, "0c4f6a2e-9d41-4b7e-a3c2-5f8e1d2b7a90");
    EXPECT_EQ(pd->nameX, "旧档玩家");
    EXPECT_EQ(pd->exp, 4321);
    EXPECT_EQ(pd->将印, 30);
    EXPECT_EQ(pd->todayAd, 3);
    EXPECT_EQ(pd->lastAd.ticks, 638505760890000000);
    EXPECT_EQ(pd->lastAd.kind, 2);
    EXPECT_FLOAT_EQ(pd->set->音乐, 0.25f);
    EXPECT_TRUE(pd->set->多兵线);
    EXPECT_EQ(pd->set->mode->逃杀模式, 600);
    EXPECT_EQ(*pd->set->关卡, (std::vector<int>{3, 104, 207, 0, 0, 0}));
    EXPECT_EQ(pd->生涯->更新版本, 1307);
    EXPECT_EQ(pd->生涯->版本号, "1.2.9");
    EXPECT_EQ(pd->生涯->exp, 99999);
    // More than 32 bits can hold, so this fails if killX is ever read as a 32-bit number.
    EXPECT_EQ(pd->生涯->killX, 5000000000);
    EXPECT_EQ(pd->生涯->deadX, 7);
    EXPECT_EQ(pd->生涯->攻破, 12);

    // Compared as an ordered list of pairs, so the order of entries counts as well as their
    // values.
    EXPECT_EQ(pd->items->Entries(), (std::vector<std::pair<int, int>>{{1, 10}, {7, 2}}));
    EXPECT_EQ(pd->items->Version(), 2);
    EXPECT_EQ(pd->firstRecords->Entries(), (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(*pd->保底, (std::vector<int>{1, 8}));
    ASSERT_EQ(pd->礼包->size(), 2u);
    EXPECT_EQ((*pd->礼包)[0], "新春快乐");
    // A null string in the list must stay null and not turn into "".
    EXPECT_TRUE((*pd->礼包)[1].null());

    ASSERT_EQ(pd->records->Keys(), std::vector<int>{2});
    const auto recs = pd->records->Get(2);
    ASSERT_EQ(recs.Count(), 2);
    // These references point into the list that recs keeps alive, so recs has to stay in scope
    // while they are used.
    const auto& a = *(*recs)[0];
    const auto& b = *(*recs)[1];
    EXPECT_EQ(a.关卡, 2);
    EXPECT_EQ(a.难度, 3);
    EXPECT_FLOAT_EQ(a.回合时长, 600.5f);
    EXPECT_EQ(a.player, 4);
    EXPECT_EQ(a.kill, 500);
    EXPECT_EQ(a.dead, 120);
    EXPECT_EQ(a.Score, 1);
    EXPECT_EQ(a.date.ticks, 638081280000000000);
    EXPECT_EQ(b.难度, 1);
    EXPECT_EQ(b.killX, 8000000000);
    EXPECT_EQ(b.deadX, 42);
    EXPECT_EQ(b.Score, 2);
    // The two records share one rules object, which is not the settings' rules.
    EXPECT_EQ(a.mode.get(), b.mode.get());
    EXPECT_NE(a.mode.get(), pd->set->mode.get());
    EXPECT_EQ(a.mode->地形适应, 2);
}

// Loads each sample, writes it again and compares the two streams record by record. Both sides
// pass through RecordSequence, so differing ids don't count, but a missing, extra or moved record
// does.
TEST_F(Samples, WrittenBackWithTheSameRecords) {
    for (const char* name : {"sample-playerdata-new.bin", "sample-playerdata-used.bin"}) {
        SCOPED_TRACE(name);
        const std::string original = Fixture(name);
        auto pd = LoadSample(original);
        ASSERT_TRUE(pd);
        const std::vector<uint8_t> written = nrbf::Write(pd);
        const auto expected = RecordSequence(Span(original));
        // Two empty lists would compare equal, so the expected one must first be shown to hold a
        // real number of records.
        ASSERT_GT(expected.size(), 15u);
        EXPECT_EQ(RecordSequence(written), expected);
    }
}

// The sample's id names the file its bytes are kept under. The exp of 0, not the sample's 4321,
// shows that the running profile is a new one.
TEST_F(Samples, ForeignUsedProfileIsSetAsideWhole) {
    Put(FileIn("PlayerData"), Fixture("sample-playerdata-used.bin"));
    auto s = ProfileStartup();
    ASSERT_TRUE(s) << s.message();
    // Another device and installation: set aside whole, and a new profile made.
    EXPECT_EQ(Slurp(FileIn("peer-device-0001")), Fixture("sample-playerdata-used.bin"));
    EXPECT_EQ(s->profile->exp, 0);
}

// Starts from the sample as the class library wrote it, so the migration works on real old data.
// Taking this device's id is enough to own the profile, though id2 is still empty.
TEST_F(Samples, OldProfileOfThisDeviceMigrates) {
    auto pd = LoadSample(Fixture("sample-playerdata-new.bin"));
    ASSERT_TRUE(pd);
    pd->id = Str(Device::UniqueIdentifier());
    pd->将印 = 25;
    ASSERT_TRUE(SavePlayerData(pd));
    auto s = ProfileStartup();
    ASSERT_TRUE(s) << s.message();
    EXPECT_TRUE(s->migrated);
    // The sample holds no items, so 0 is below 25 and the whole amount moves: 0 + 25 = 25.
    EXPECT_EQ(s->profile->items->Get(1), 25);
    EXPECT_EQ(s->profile->id2, PlayerData::GetInstallationID());
}

}  // namespace
}  // namespace fh
