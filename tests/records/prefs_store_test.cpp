/*
 * Checks how records are spread over flat preference keys and rebuilt from them, with Prefs as the
 * key store and PrefsDataMgr as the layer that walks a record's fields. The tests save a record
 * and look at single keys, load it back, or plant odd values in the store and then load. Prefs and
 * the manager are shared by the whole process, so the fixture points them at a fresh directory and
 * empties the store around each test.
 */
#include "records/prefs_store.h"

#include <gtest/gtest.h>

#include <limits>

#include "records/test_dirs.h"

namespace fh {
namespace {

// x starts at 4 and not 0, so a test can see whether a load replaced the constructor's value.
struct PChild {
    static constexpr const char* kClass = "PChild";
    int x = 4;
    Ref<PChild> again;  // its own class: skipped
    template <class F>
    void Fields(F&& f) {
        f("x", x);
        f("again", again);
    }
};

// One field for each supported kind of value, nearly all with a default that is neither zero nor
// empty, so loading from missing keys visibly overwrites them. self has the record's own class and
// is left alone by saving and loading.
struct PNode {
    static constexpr const char* kClass = "PNode";
    int n = 5;
    Str s = "默认";
    bool b = true;
    float f = 1.5f;
    List<int> l = List<int>::New({9});
    Dict<int, Str> d = New<SerizlizerDictionary<int, Str>>();
    Ref<PNode> self;
    Ref<PChild> child = New<PChild>();
    Arr<int> arr = Arr<int>::New({1, 2});
    int64_t big = 6;
    DateTime t{5, DateTime::kUtc};
    template <class F>
    void Fields(F&& fn) {
        fn("n", n);
        fn("s", s);
        fn("b", b);
        fn("f", f);
        fn("l", l);
        fn("d", d);
        fn("self", self);
        fn("child", child);
        fn("arr", arr);
        fn("big", big);
        fn("t", t);
    }
};

// Two classes that reach each other.
struct PB;
// PA and PB hold no field of their own class, only of each other's, so the rule that skips a field
// of the same class does not stop the walk between them.
struct PA {
    static constexpr const char* kClass = "PA";
    Ref<PB> b;
    template <class F>
    void Fields(F&& f) {
        f("b", b);
    }
};
struct PB {
    static constexpr const char* kClass = "PB";
    Ref<PA> a;
    template <class F>
    void Fields(F&& f) {
        f("a", a);
    }
};

class PrefsStore : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing::FreshTestDir("prefs_store");
        // The directory is set before Reload so that the store reads from the new place, and
        // DeleteAll then clears what it holds.
        SetPrivateDataDir(dir_);
        Prefs::Reload();
        Prefs::DeleteAll();
    }
    void TearDown() override {
        // Emptying the store has to come before the directories are reset; the other way round it
        // would act on the normal data directory. The last Reload drops the test's state from
        // memory.
        Prefs::DeleteAll();
        ResetDataDirs();
        Prefs::Reload();
    }
    fs::path dir_;
    PrefsDataMgr& m = PrefsDataMgr::Instance();
};

TEST_F(PrefsStore, KeysSpellClassTypeAndFieldNames) {
    auto p = New<PNode>();
    p->l = List<int>::New({7, 8, 9});
    p->d->Add(3, "三");
    p->child->x = 11;
    ASSERT_TRUE(m.SaveData(p, "k"));
    // A key is the caller's prefix, the class, the field's type and the field's name, joined by
    // underscores.
    EXPECT_EQ(Prefs::GetInt("k_PNode_Int32_n"), 5);
    EXPECT_EQ(Prefs::GetString("k_PNode_String_s"), "默认");
    EXPECT_EQ(Prefs::GetInt("k_PNode_Boolean_b"), 1);
    EXPECT_EQ(Prefs::GetFloat("k_PNode_Single_f"), 1.5f);
    // A list stores its count under the plain key and each element under the same key with the
    // index added, so l0 to l2 hold 7, 8 and 9. The default list {9} was replaced before saving.
    EXPECT_EQ(Prefs::GetInt("k_PNode_List`1_l"), 3);
    EXPECT_EQ(Prefs::GetInt("k_PNode_List`1_l0"), 7);
    EXPECT_EQ(Prefs::GetInt("k_PNode_List`1_l2"), 9);
    EXPECT_EQ(Prefs::GetInt("k_PNode_SerizlizerDictionary`2_d"), 1);
    // Dictionary entries are numbered by position, not by key: entry 0 holds key 3 and its text
    // under separate _key_ and _value_ names.
    EXPECT_EQ(Prefs::GetInt("k_PNode_SerizlizerDictionary`2_d_key_0"), 3);
    EXPECT_EQ(Prefs::GetString("k_PNode_SerizlizerDictionary`2_d_value_0"), "三");
    // A nested record takes the full key of its field as its own prefix and then adds class, type
    // and name again.
    EXPECT_EQ(Prefs::GetInt("k_PNode_PChild_child_PChild_Int32_x"), 11);
    EXPECT_EQ(Prefs::GetInt("k_PNode_Int32[]_arr"), 2);
    EXPECT_EQ(Prefs::GetInt("k_PNode_Int32[]_arr1"), 2);
    // A 64-bit number is kept as text, so reading it back involves parsing, which can fail.
    EXPECT_EQ(Prefs::GetString("k_PNode_Int64_big"), "6");
    // Fields of the object's own class are left out, at every level.
    EXPECT_FALSE(Prefs::HasKey("k_PNode_PNode_self"));
    EXPECT_FALSE(Prefs::HasKey("k_PNode_PChild_child_PChild_PChild_again"));
    EXPECT_TRUE(FileExists(Prefs::FilePath()));
}

TEST_F(PrefsStore, KeysNeverWrittenLoadAsZeroEmptyAndFalse) {
    auto r = m.LoadData<PNode>("nothing");
    ASSERT_TRUE(r) << r.message();
    const PNode& p = *r.value();
    EXPECT_EQ(p.n, 0);
    EXPECT_EQ(p.s, "");
    EXPECT_FALSE(p.b);
    EXPECT_EQ(p.f, 0);
    // Missing counts read as 0, which gives an empty list, dictionary and array, never a null one.
    ASSERT_TRUE(p.l);
    EXPECT_TRUE(p.l->empty());
    ASSERT_TRUE(p.d);
    EXPECT_EQ(p.d->Count(), 0);
    ASSERT_TRUE(p.child);
    // The nested record is created even though nothing is stored for it, and its x is loaded as 0
    // over the default 4.
    EXPECT_EQ(p.child->x, 0);
    EXPECT_EQ(p.arr.Length(), 0);
    EXPECT_EQ(p.big, 0);
    EXPECT_EQ(p.t.ticks, 0);
    EXPECT_FALSE(p.self);  // its own class keeps the constructor's value
}

TEST_F(PrefsStore, RoundTrip) {
    auto p = New<PNode>();
    p->n = -3;
    // The line break, the empty dictionary text and the smallest 64-bit number are values that a
    // text file or a number parser can easily change.
    p->s = "行\r\n二";
    p->b = false;
    p->f = -0.25f;
    p->l = List<int>::New({});
    p->d->Add(9, "九");
    p->d->Add(1, "");
    p->arr = Arr<int>::New({4, 5, 6});
    p->big = std::numeric_limits<int64_t>::min();
    p->t = DateTime{DateTime::kMaxTicks, DateTime::kLocal};
    ASSERT_TRUE(m.SaveData(p, "存"));
    Prefs::Reload();  // read back from the file
    auto r = m.LoadData<PNode>("存");
    ASSERT_TRUE(r) << r.message();
    const PNode& q = *r.value();
    EXPECT_EQ(q.n, -3);
    EXPECT_EQ(q.s, "行\r\n二");
    EXPECT_FALSE(q.b);
    EXPECT_EQ(q.f, -0.25f);
    EXPECT_TRUE(q.l->empty());
    // The keys keep the order in which they were added, 9 before 1.
    EXPECT_EQ(q.d->Keys(), (std::vector<int>{9, 1}));
    EXPECT_EQ(q.d->Get(1), "");
    EXPECT_EQ(*q.arr, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(q.big, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(q.t, p->t);
    // The kind gets a check of its own, so the test does not depend on whether == compares it.
    EXPECT_EQ(q.t.kind, DateTime::kLocal);
    EXPECT_EQ(q.child->x, 4);
}

TEST_F(PrefsStore, SaveValueOfAList) {
    ASSERT_TRUE(m.SaveValue(List<int>::New({10, 20, 30}), "K"));
    EXPECT_EQ(Prefs::GetInt("K"), 3);
    // With a bare value the caller's key is used as it stands, so the elements are K0, K1 and K2
    // with no class or type in between.
    EXPECT_EQ(Prefs::GetInt("K0"), 10);
    EXPECT_EQ(Prefs::GetInt("K1"), 20);
    EXPECT_EQ(Prefs::GetInt("K2"), 30);
    auto back = m.LoadValue<List<int>>("K");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back.value(), (std::vector<int>{10, 20, 30}));
}

TEST_F(PrefsStore, BooleanIsTrueOnlyForOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, expect] : cases) {
        Prefs::SetInt("flag", stored);
        EXPECT_EQ(m.LoadValue<bool>("flag").value(), expect) << stored;
    }
}

TEST_F(PrefsStore, NullsFailBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        void (*spoil)(PNode&);
    };
    // Each entry spoils one thing in an otherwise valid record. The lambdas capture nothing, which
    // is what lets them convert to plain function pointers.
    const Case cases[] = {
        {"null text", [](PNode& p) { p.s = Str(); }},
        {"null list", [](PNode& p) { p.l = nullptr; }},
        {"null dictionary", [](PNode& p) { p.d = nullptr; }},
        {"null record", [](PNode& p) { p.child = nullptr; }},
        {"null text in a dictionary", [](PNode& p) { p.d->Add(1, Str()); }},
    };
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        auto p = New<PNode>();
        c.spoil(*p);
        auto r = m.SaveData(p, "k");
        EXPECT_FALSE(r) << c.what;
        // n is the first field and is itself valid, so writing while checking would already have
        // stored it. Its absence shows that the whole record is checked first.
        EXPECT_FALSE(Prefs::HasKey("k_PNode_Int32_n")) << c.what;
    }
    EXPECT_FALSE(m.SaveData(Ref<PNode>(), "k"));
}

TEST_F(PrefsStore, CyclesAreRefused) {
    auto a = New<PA>();
    a->b = New<PB>();
    a->b->a = a;
    EXPECT_FALSE(m.SaveData(a, "c"));
    // The key of the link that closes the cycle must be absent as well, so the refusal leaves no
    // trace of it.
    EXPECT_FALSE(Prefs::HasKey("c_PA_PB_b_PB_PA_a"));
    // Loading two classes that reach each other stops at the depth limit.
    auto r = m.LoadData<PA>("c");
    // No stored data is needed for this: missing records are created on load, so PA would make a
    // PB, that a PA, and so on without end.
    EXPECT_FALSE(r);
    a->b->a = nullptr;  // the test's own cycle, so leak checks stay quiet
}

TEST_F(PrefsStore, DamagedCountsAndKeys) {
    // A count that promises keys the store lacks reads default keys, and the second is a repeat.
    Prefs::SetInt("k_PNode_SerizlizerDictionary`2_d", 2);
    // With count 2 both entries lack a stored key and read as 0, and the repeated key makes the
    // load fail. With count 1 the single entry, key 0 with empty text, is accepted.
    EXPECT_FALSE(m.LoadData<PNode>("k"));
    Prefs::SetInt("k_PNode_SerizlizerDictionary`2_d", 1);
    auto one = m.LoadData<PNode>("k");
    ASSERT_TRUE(one);
    EXPECT_EQ(one.value()->d->Keys(), std::vector<int>{0});
    EXPECT_EQ(one.value()->d->Get(0), "");

    Prefs::DeleteAll();
    // A huge count with no elements behind it must be refused, not turned into a list of over two
    // billion zeros.
    Prefs::SetInt("k_PNode_List`1_l", std::numeric_limits<int>::max());
    EXPECT_FALSE(m.LoadData<PNode>("k"));
    // A negative count is treated as no elements and is not an error.
    Prefs::SetInt("k_PNode_List`1_l", -4);
    auto neg = m.LoadData<PNode>("k");
    ASSERT_TRUE(neg);
    EXPECT_TRUE(neg.value()->l->empty());

    Prefs::DeleteAll();
    // The text starts with valid digits, so the load fails only if the whole text has to be a
    // number; stopping at the x would give 12.
    Prefs::SetString("k_PNode_Int64_big", "12x");
    EXPECT_FALSE(m.LoadData<PNode>("k"));
}

}  // namespace
}  // namespace fh
