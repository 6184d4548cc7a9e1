// The streams the class library wrote load with the values their listings show, and writing the loaded
// graph back gives the same bytes.

#include <gtest/gtest.h>

#include "records/nrbf/nrbf.h"
#include "records/nrbf/test_records.h"
#include "records/player_data.h"

namespace fh::nrbf::testing {
namespace {

// Checks the reader and writer against sample streams at three levels: typed binding, the generic
// graph with its ids and references, and a write that must give the sample's bytes again. Identity
// counts as much as values here, since strings or nodes that were one object must stay one, or the
// ids in the output would shift. GrownHistory replays on a fresh dictionary the changes behind one
// sample, which ties growth and slot reuse to known bytes. The parameterized test near the end
// picks the root type of each sample by its name.
TEST(NrbfSamples, FieldsLoadWithListedValues) {
    auto r = Read<Sample>(Fixture("sample-fields.bin"));
    ASSERT_TRUE(r) << r.message();
    const Sample& s = **r;
    EXPECT_EQ(s.a, -2);
    EXPECT_EQ(s.b, 1234567890123);
    EXPECT_EQ(s.c, 0.1f);
    EXPECT_TRUE(s.d);
    EXPECT_EQ(s.e, "城");
    EXPECT_TRUE(s.f.null()) << "a null string stays null, whatever the constructor sets";
    EXPECT_EQ(s.g.ticks, 637135310450000000);
    EXPECT_EQ(s.g.kind, 0);
}

TEST(NrbfSamples, CycleAndSharedNodesStayOneObject) {
    auto r = Read<Node>(Fixture("sample-cycle.bin"));
    ASSERT_TRUE(r) << r.message();
    auto a = *r;
    ASSERT_TRUE(a->next);
    auto b = a->next;
    EXPECT_EQ(a->name, "甲");
    EXPECT_EQ(b->name, "乙");
    EXPECT_EQ(b->next, a);
    EXPECT_FALSE(b->more);
    ASSERT_TRUE(a->more);
    ASSERT_EQ(a->more->size(), 4u);
    EXPECT_EQ((*a->more)[0], b);
    EXPECT_EQ((*a->more)[1], nullptr);
    EXPECT_EQ((*a->more)[2], nullptr);
    EXPECT_EQ((*a->more)[3], a);
    // a and b refer to each other and the list refers back to a, so the ring is taken apart once
    // the checks are done.
    Unlink(a);
}

TEST(NrbfSamples, ListOfStringsKeepsNullAndOneStringObject) {
    auto r = ReadRoot<List<Str>>(Fixture("sample-list-string.bin"));
    ASSERT_TRUE(r) << r.message();
    const auto& v = **r;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "a");
    EXPECT_TRUE(v[1].null());
    // Equal text would not be enough: the two entries must be one string object, as they were in
    // the stream.
    EXPECT_EQ(v[0].ptr(), v[2].ptr());
}

TEST(NrbfSamples, DictionaryKeepsOrderAndVersion) {
    auto r = ReadRoot<Dict<int, int>>(Fixture("sample-dictionary.bin"));
    ASSERT_TRUE(r) << r.message();
    auto e = (*r)->Entries();
    std::vector<std::pair<int, int>> want = {{5, 50}, {2, 20}, {9, 90}};
    EXPECT_EQ(e, want);
    EXPECT_EQ((*r)->Version(), 3);
    EXPECT_EQ((*r)->HashSize(), 3);

    auto empty = ReadRoot<Dict<int, int>>(Fixture("sample-dictionary-empty.bin"));
    ASSERT_TRUE(empty) << empty.message();
    EXPECT_EQ((*empty)->Count(), 0);
    EXPECT_EQ((*empty)->HashSize(), 0);
}

// The class library's history of the grown sample: twelve added, 3 and 7 removed, 20 added.
Dict<int, int> GrownHistory() {
    auto d = New<SerizlizerDictionary<int, int>>();
    for (int k = 1; k <= 12; ++k) {
        d->Add(k, 10 * k);
        // The table grows when an addition finds it full, to the first prime from twice its size
        // on: 3 at first, then 2 x 3 = 6 gives 7 at the fourth key, and 14 gives 17 at the eighth.
        EXPECT_EQ(d->HashSize(), k <= 3 ? 3 : k <= 7 ? 7 : 17) << k;
    }
    d->Remove(3);
    d->Remove(7);
    // The place freed last is taken first, so 20 goes where 7 was and the place of 3 stays free.
    d->Add(20, 200);
    return d;
}

TEST(NrbfSamples, GrownDictionaryMatchesTheClassLibrarysHistory) {
    const auto bytes = Fixture("sample-dictionary-grown.bin");
    auto r = ReadRoot<Dict<int, int>>(bytes);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ((*r)->Version(), 15);
    EXPECT_EQ((*r)->HashSize(), 17);
    const std::vector<int> keys = {1, 2, 4, 5, 6, 20, 8, 9, 10, 11, 12};  // 20 in the slot 7 left
    EXPECT_EQ((*r)->Keys(), keys);
    EXPECT_EQ(WriteRoot(GrownHistory()), bytes);

    auto damaged = bytes;
    // The offset holds for this sample's bytes only. Four FF bytes make the 32-bit size -1, which
    // binding must refuse.
    for (size_t i = 747; i < 751; ++i) damaged[i] = 0xFF;  // HashSize -1
    // The inner parentheses keep the comma in the template arguments from splitting the macro
    // argument.
    EXPECT_FALSE((ReadRoot<Dict<int, int>>(damaged)));
}

TEST(NrbfSamples, ALoadedDictionaryKeepsItsTableSizeAndGrowsFromIt) {
    // Ten of the twelve removed: the table keeps the size its history gave it.
    auto d = GrownHistory();
    for (int k : {1, 2, 4, 5, 6, 8, 9, 10, 11}) d->Remove(k);
    ASSERT_EQ(d->Count(), 2);
    const auto bytes = WriteRoot(d);
    auto r = ReadRoot<Dict<int, int>>(bytes);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ((*r)->HashSize(), 17);
    EXPECT_EQ((*r)->Version(), d->Version());
    EXPECT_EQ(WriteRoot(*r), bytes);
    // Loaded entries fill slots from the first; the table grows once all 17 are used.
    for (int k = 100; k < 115; ++k) (*r)->Add(k, k);
    // 2 loaded entries and 15 new ones fill all 17 places; the next one needs a new table, 2 x 17
    // = 34 giving 37.
    EXPECT_EQ((*r)->HashSize(), 17);
    (*r)->Add(115, 115);
    EXPECT_EQ((*r)->HashSize(), 37);
}

TEST(NrbfSamples, NewProfileGenericModel) {
    auto bytes = Fixture("sample-playerdata-new.bin");
    auto g = Parse(bytes);
    ASSERT_TRUE(g) << g.message();
    const Object& root = g->Root();
    EXPECT_EQ(g->ClassOf(root).name, "PlayerData");
    EXPECT_EQ(g->libraries.at(2), kGameLibrary);
    // id, id2 and 版本号 are one "" string.
    const Value* id = g->Member(root, "id");
    const Value* id2 = g->Member(root, "id2");
    ASSERT_TRUE(id && id2);
    // Equal ids prove one shared string object; comparing the text would not tell two empty
    // strings apart.
    EXPECT_EQ(id->ref(), id2->ref());
    EXPECT_EQ(g->Find(id->ref())->data, "");
    const Object* set = g->Target(*g->Member(root, "set"));
    ASSERT_TRUE(set);
    // The stored value is single precision, so widened to double it misses 0.07 by a little and
    // needs the tolerance.
    EXPECT_NEAR(Graph::AsDouble(*g->Member(*set, "音乐")), 0.07, 1e-7);
    EXPECT_EQ(Graph::AsInt(*g->Member(*set, "倍速级")), 2);
    const Object* career = g->Target(*g->Member(root, "生涯"));
    EXPECT_EQ(g->Member(*career, "版本号")->ref(), id->ref());
    EXPECT_EQ(Graph::AsInt(*g->Member(*career, "天道")), -2);
    // Every dictionary shares the one comparer.
    int32_t comparer = 0;
    for (const char* name : {"items", "records", "firstRecords"}) {
        const Object* d = g->Target(*g->Member(root, name));
        ASSERT_TRUE(d) << name;
        int32_t c = g->Member(*d, "Comparer")->ref();
        // 0 means no comparer seen yet, which works because 0 is no valid object id: the first
        // round only records, the later ones compare.
        if (comparer) {
            EXPECT_EQ(c, comparer);
        }
        comparer = c;
        // An empty dictionary leaves this member out altogether, so Member gives nullptr, not a
        // null value.
        EXPECT_EQ(g->Member(*d, "KeyValuePairs"), nullptr);
    }
    const Object* floors = g->Target(*g->Member(root, "保底"));
    std::vector<int64_t> got;
    g->ForEachElement(*floors, [&](const Value& v) { got.push_back(Graph::AsInt(v)); });
    EXPECT_EQ(got, (std::vector<int64_t>{3, 9}));
}

TEST(NrbfSamples, UsedProfileGenericModel) {
    auto bytes = Fixture("sample-playerdata-used.bin");
    auto g = Parse(bytes);
    ASSERT_TRUE(g) << g.message();
    const Object& root = g->Root();
    EXPECT_EQ(g->Find(g->Member(root, "nameX")->ref())->data, "旧档玩家");
    EXPECT_EQ(Graph::AsInt(*g->Member(root, "exp")), 4321);
    uint64_t lastAd = g->Member(root, "lastAd")->bits;
    // The kind sits in the top 2 bits and the ticks in the 62 below; the mask 2^62 - 1 cuts the
    // kind off.
    EXPECT_EQ(lastAd >> 62, 2u);
    EXPECT_EQ(lastAd & ((uint64_t{1} << 62) - 1), 638505760890000000u);
    const Object* records = g->Target(*g->Member(root, "records"));
    const Object* pairs = g->Target(*g->Member(*records, "KeyValuePairs"));
    ASSERT_TRUE(pairs);
    std::vector<const Object*> kv;
    g->ForEachElement(*pairs, [&](const Value& v) { kv.push_back(g->Target(v)); });
    ASSERT_EQ(kv.size(), 1u);
    ASSERT_TRUE(kv[0]);
    EXPECT_LT(kv[0]->id, 0) << "pairs are structs written inline";
    EXPECT_EQ(Graph::AsInt(*g->Member(*kv[0], "key")), 2);
    const Object* list = g->Target(*g->Member(*kv[0], "value"));
    ASSERT_TRUE(list);
    EXPECT_EQ(Graph::AsInt(*g->Member(*list, "_size")), 2);
    const Object* items = g->Target(*g->Member(*list, "_items"));
    EXPECT_EQ(items->length, 4) << "capacity beyond the size";
}

TEST(NrbfSamples, UsedProfileBindsIntoPlayerData) {
    auto r = Read<PlayerData>(Fixture("sample-playerdata-used.bin"));
    ASSERT_TRUE(r) << r.message();
    const PlayerData& p = **r;
    EXPECT_EQ(p.id, "peer-device-0001");
    EXPECT_EQ(p.id2, "0c4f6a2e-9d41-4b7e-a3c2-5f8e1d2b7a90");
    EXPECT_EQ(p.nameX, "旧档玩家");
    EXPECT_EQ(p.exp, 4321);
    EXPECT_EQ(p.将印, 30);
    EXPECT_EQ(p.todayAd, 3);
    EXPECT_EQ(p.lastAd.ticks, 638505760890000000);
    EXPECT_EQ(p.lastAd.kind, 2);
    EXPECT_EQ(p.set->音乐, 0.25f);
    EXPECT_TRUE(p.set->多兵线);
    EXPECT_EQ(p.set->mode->逃杀模式, 600);
    EXPECT_EQ(*p.set->关卡, (std::vector<int>{3, 104, 207, 0, 0, 0}));
    EXPECT_EQ(p.生涯->更新版本, 1307);
    EXPECT_EQ(p.生涯->版本号, "1.2.9");
    EXPECT_EQ(p.生涯->killX, 5000000000);
    EXPECT_EQ(p.生涯->攻破, 12);
    EXPECT_EQ(p.persons->size(), 0u);
    EXPECT_EQ(p.items->Entries(), (std::vector<std::pair<int, int>>{{1, 10}, {7, 2}}));
    EXPECT_EQ(p.items->Version(), 2);
    EXPECT_EQ(p.firstRecords->Entries(), (std::vector<std::pair<int, int>>{{2, 3}}));
    // TryGet gives a pointer to the stored handle, so both the pointer and the handle are tested
    // before **won reaches the list.
    auto* won = p.records->TryGet(2);
    ASSERT_TRUE(won && *won);
    ASSERT_EQ((*won)->size(), 2u);
    const Record& r0 = *(**won)[0];
    const Record& r1 = *(**won)[1];
    EXPECT_EQ(r0.难度, 3);
    EXPECT_EQ(r0.回合时长, 600.5f);
    EXPECT_EQ(r0.kill, 500);
    EXPECT_EQ(r1.killX, 8000000000);
    EXPECT_EQ(r1.deadX, 42);
    EXPECT_EQ(r1.Score, 2);
    EXPECT_EQ(r1.date.ticks, 638108064000000000);
    EXPECT_EQ(r0.mode, r1.mode) << "the two records share one ModeX";
    EXPECT_NE(r0.mode, p.set->mode);
    EXPECT_EQ(r0.mode->地形适应, 2);
    EXPECT_EQ(*p.保底, (std::vector<int>{1, 8}));
    ASSERT_EQ(p.礼包->size(), 2u);
    EXPECT_EQ((*p.礼包)[0], "新春快乐");
    EXPECT_TRUE((*p.礼包)[1].null());
}

TEST(NrbfSamples, NewProfileBindsIntoPlayerData) {
    auto r = Read<PlayerData>(Fixture("sample-playerdata-new.bin"));
    ASSERT_TRUE(r) << r.message();
    const PlayerData& p = **r;
    EXPECT_EQ(p.id, "");
    EXPECT_EQ(p.id.ptr(), p.id2.ptr());
    EXPECT_EQ(p.id.ptr(), p.生涯->版本号.ptr());
    EXPECT_EQ(p.nameX, "Player");
    EXPECT_EQ(p.set->音效, 0.1f);
    EXPECT_TRUE(p.set->试炼撤退);
    EXPECT_EQ(p.生涯->天道, -2);
    EXPECT_EQ(p.items->HashSize(), 0);
    EXPECT_EQ(p.records->Count(), 0);
    EXPECT_EQ(*p.set->关卡, std::vector<int>(6, 0));
}

TEST(NrbfSamples, ListingShowsObjectsAndValues) {
    auto bytes = Fixture("sample-fields.bin");
    auto g = Parse(bytes);
    ASSERT_TRUE(g) << g.message();
    // Each wanted piece ends in a line break, so -2 cannot match -21. e prints as a reference to
    // id 3, and the string itself is a line of its own.
    std::string text = Listing(*g);
    for (const char* want :
         {"1 class Sample\n", "  a = -2\n", "  b = 1234567890123\n", "  d = True\n", "  e = -> 3\n",
          "  f = null\n", "  g = ticks=637135310450000000 kind=0\n", "3 string '城'\n"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

// What the writer emits for the loaded graph is what the class library wrote: same records, same order,
// same ids.
class NrbfRoundTrip : public ::testing::TestWithParam<std::string> {};

// H is the handle type of the root. A failed ASSERT leaves only this helper. Unlink is compiled in
// for Node alone, whose sample has a cycle.
template <class H>
void ExpectSameBytes(const std::vector<uint8_t>& bytes) {
    auto r = ReadRoot<H>(bytes);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ(WriteRoot(*r), bytes);
    if constexpr (std::is_same_v<H, Ref<Node>>) Unlink(*r);
}

TEST_P(NrbfRoundTrip, WritesTheSameBytes) {
    const std::string name = GetParam();
    auto bytes = Fixture(name);
    ASSERT_FALSE(bytes.empty());
    // Comparison happens only in the branch that matches, so a new sample needs its root type
    // added here. The dictionary prefix covers the plain, empty and grown samples.
    if (name == "sample-fields.bin") ExpectSameBytes<Ref<Sample>>(bytes);
    if (name == "sample-cycle.bin") ExpectSameBytes<Ref<Node>>(bytes);
    if (name == "sample-list-string.bin") ExpectSameBytes<List<Str>>(bytes);
    if (name.starts_with("sample-dictionary")) ExpectSameBytes<Dict<int, int>>(bytes);
    if (name.starts_with("sample-playerdata")) ExpectSameBytes<Ref<PlayerData>>(bytes);
}

INSTANTIATE_TEST_SUITE_P(Samples, NrbfRoundTrip, ::testing::ValuesIn(SampleNames()), [](const auto& info) {
    // Takes off the 7 characters of sample- and the 4 of .bin: sample-fields.bin has 17, and 17 -
    // 11 leaves the 6 of fields. Test names allow no hyphen, hence the underscores.
    std::string n = info.param.substr(7, info.param.size() - 11);
    for (char& ch : n)
        if (ch == '-') ch = '_';
    return n;
});

// Ties the constructor defaults to the sample, down to which strings share one object and the
// order of the fields.
TEST(NrbfSamples, FreshProfileWritesTheNewProfileSample) {
    EXPECT_EQ(Write(New<PlayerData>()), Fixture("sample-playerdata-new.bin"));
}

}  // namespace
}  // namespace fh::nrbf::testing
