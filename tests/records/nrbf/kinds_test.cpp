// Every stored value kind survives a save and a load, and the stream names each type as the class
// library does.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "records/nrbf/nrbf.h"
#include "records/nrbf/test_records.h"

namespace fh::nrbf::testing {
namespace {

// Saves one object that holds a field of each stored kind and checks what comes back. AllKinds
// lists its fields for the library through Fields, and Filled gives them values chosen to show
// loss, such as numbers near the ends of their ranges, nulls inside arrays and one Node shared by
// three fields. The first test writes this object, reads it typed and writes it again; the second
// parses the same bytes into the generic graph and looks at the type names and array forms in the
// stream.
struct AllKinds {
    static constexpr const char* kClass = "AllKinds";
    bool b = false;
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    DateTime when;
    Str s;
    Pt pos;
    Ref<Node> node;
    Arr<int8_t> bytes;
    List<bool> flags;
    Arr<double> doubles;
    Arr<DateTime> times;
    Arr<Ref<Node>> nodes;
    Arr<Pt> points;
    Arr<Arr<int>> jagged;
    List<float> floats;
    List<Pt> pointList;
    List<List<int>> lists;
    Dict<Str, int> byName;
    Dict<int, Ref<Node>> byId;
    // The library can reach the fields only through this list, so a new one needs its line here as
    // well as its declaration. The names are the ones in the stream, which the type test looks up.
    template <class F>
    void Fields(F&& fn) {
        fn("b", b);
        fn("i8", i8);
        fn("u8", u8);
        fn("i16", i16);
        fn("u16", u16);
        fn("i32", i32);
        fn("u32", u32);
        fn("i64", i64);
        fn("u64", u64);
        fn("f", f);
        fn("d", d);
        fn("when", when);
        fn("s", s);
        fn("pos", pos);
        fn("node", node);
        fn("bytes", bytes);
        fn("flags", flags);
        fn("doubles", doubles);
        fn("times", times);
        fn("nodes", nodes);
        fn("points", points);
        fn("jagged", jagged);
        fn("floats", floats);
        fn("pointList", pointList);
        fn("lists", lists);
        fn("byName", byName);
        fn("byId", byId);
    }
};

Ref<AllKinds> Filled() {
    auto k = New<AllKinds>();
    k->b = true;
    k->i8 = -5;
    k->u8 = 250;
    k->i16 = -30000;
    // 60000 read back as signed would be -5536, and the unsigned values below are likewise above
    // the signed maximum of their width.
    k->u16 = 60000;
    k->i32 = -2000000000;
    k->u32 = 4000000000u;
    k->i64 = -9000000000000000000;
    k->u64 = 18000000000000000000u;
    k->f = 2.5f;
    k->d = -1e300;
    // Ticks take the low 62 bits and the kind the top 2; the largest ticks with kind 3 show that
    // neither spills into the other.
    k->when = {DateTime::kMaxTicks, 3};
    k->s = "三国";
    k->pos = {7, -8};
    k->node = New<Node>();
    k->node->name = "n";
    k->bytes = Arr<int8_t>::New({-1, 0, 1});
    k->flags = List<bool>::New({true, false, true});
    k->doubles = Arr<double>::New({0.5});
    k->times = Arr<DateTime>::New({DateTime{1, 1}, DateTime{2, 2}});
    // Two nulls in a row stand between two references to one object, so both the places of the
    // nulls and the shared identity have to survive.
    k->nodes = Arr<Ref<Node>>::New({k->node, nullptr, nullptr, k->node});
    k->points = Arr<Pt>::New({Pt{1, 2}, Pt{3, 4}});
    // A null row and an empty row are different things and must not turn into each other.
    k->jagged = Arr<Arr<int>>::New({Arr<int>::New({1}), nullptr, Arr<int>::New({})});
    k->floats = List<float>::New({0.25f, 0.5f, 0.75f, 1, 1.25f});
    k->pointList = List<Pt>::New({Pt{5, 6}});
    k->lists = List<List<int>>::New({List<int>::New({9}), nullptr});
    k->byName = New<SerizlizerDictionary<Str, int>>();
    // 甲 takes the first place and 乙 the second; removing 甲 frees the first, which 丙 then fills.
    // The order becomes 丙, 乙 and the version 4, one for each of the 4 changes.
    k->byName->Add("甲", 1);
    k->byName->Add("乙", 2);
    k->byName->Remove("甲");
    k->byName->Add("丙", 3);
    k->byId = New<SerizlizerDictionary<int, Ref<Node>>>();
    k->byId->Add(3, k->node);
    return k;
}

TEST(NrbfKinds, EveryKindSurvivesSaveAndLoad) {
    auto bytes = Write(Filled());
    auto r = Read<AllKinds>(bytes);
    ASSERT_TRUE(r) << r.message();
    const AllKinds& k = **r;
    EXPECT_TRUE(k.b);
    EXPECT_EQ(k.i8, -5);
    EXPECT_EQ(k.u8, 250);
    EXPECT_EQ(k.i16, -30000);
    EXPECT_EQ(k.u16, 60000);
    EXPECT_EQ(k.i32, -2000000000);
    EXPECT_EQ(k.u32, 4000000000u);
    EXPECT_EQ(k.i64, -9000000000000000000);
    EXPECT_EQ(k.u64, 18000000000000000000u);
    EXPECT_EQ(k.f, 2.5f);
    EXPECT_EQ(k.d, -1e300);
    EXPECT_EQ(k.when.ticks, DateTime::kMaxTicks);
    EXPECT_EQ(k.when.kind, 3) << "the repeated-hour kind is kept";
    EXPECT_EQ(k.s, "三国");
    EXPECT_EQ(k.pos.X, 7);
    EXPECT_EQ(k.pos.Y, -8);
    ASSERT_TRUE(k.node);
    EXPECT_EQ(*k.bytes, (std::vector<int8_t>{-1, 0, 1}));
    EXPECT_EQ(*k.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(*k.doubles, (std::vector<double>{0.5}));
    ASSERT_EQ(k.times.Length(), 2);
    EXPECT_EQ((*k.times)[1].ticks, 2);
    EXPECT_EQ((*k.times)[1].kind, 2);
    ASSERT_EQ(k.nodes.Length(), 4);
    // Handles are compared, not contents: both elements must be the very object that node holds.
    EXPECT_EQ((*k.nodes)[0], k.node);
    EXPECT_EQ((*k.nodes)[3], k.node);
    EXPECT_FALSE((*k.nodes)[1]);
    ASSERT_EQ(k.points.Length(), 2);
    EXPECT_EQ((*k.points)[1].Y, 4);
    ASSERT_EQ(k.jagged.Length(), 3);
    EXPECT_EQ(*(*k.jagged)[0], std::vector<int>{1});
    EXPECT_FALSE((*k.jagged)[1]);
    EXPECT_EQ((*k.jagged)[2]->size(), 0u);
    EXPECT_EQ(*k.floats, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1.25f}));
    ASSERT_EQ(k.pointList->size(), 1u);
    EXPECT_EQ((*k.pointList)[0].X, 5);
    ASSERT_EQ(k.lists->size(), 2u);
    EXPECT_EQ(*(*k.lists)[0], std::vector<int>{9});
    EXPECT_FALSE((*k.lists)[1]);
    EXPECT_EQ(k.byName->Keys(), (std::vector<Str>{"丙", "乙"})) << "the new entry takes the freed place";
    EXPECT_EQ(k.byName->Version(), 4);
    EXPECT_EQ(*k.byId->TryGet(3), k.node);
    EXPECT_EQ(Write(*r), bytes) << "a second save gives the same bytes";
}

TEST(NrbfKinds, TypeNamesAreTheClassLibrarys) {
    auto bytes = Write(Filled());
    auto g = Parse(bytes);
    ASSERT_TRUE(g) << g.message();
    const ClassInfo& c = g->ClassOf(g->Root());
    auto type = [&](const char* member) {
        // members and types run in parallel, so the index of the name is the index of its type.
        for (size_t i = 0; i < c.members.size(); ++i)
            if (c.members[i] == member) return c.types[i];
        // An unknown name is reported and a blank type returned, so the remaining checks still
        // run.
        ADD_FAILURE() << member;
        return TypeInfo{};
    };
    const std::string core = std::string(", ") + kCoreLibrary;
    const std::string game = std::string(", ") + kGameLibrary;
    EXPECT_EQ(type("u16").prim, Prim::UInt16);
    EXPECT_EQ(type("when").prim, Prim::DateTime);
    EXPECT_EQ(type("s").type, BinType::String);
    EXPECT_EQ(type("pos").type, BinType::Class);
    EXPECT_EQ(type("pos").className, "Demo.Pt");
    EXPECT_EQ(type("bytes").type, BinType::PrimitiveArray);
    EXPECT_EQ(type("bytes").prim, Prim::SByte);
    EXPECT_EQ(type("times").type, BinType::SystemClass);
    EXPECT_EQ(type("times").className, "System.DateTime[]");
    EXPECT_EQ(type("nodes").className, "Node[]");
    EXPECT_EQ(type("jagged").type, BinType::SystemClass);
    EXPECT_EQ(type("jagged").className, "System.Int32[][]");
    // Each type argument stands in brackets with its library after it, so core occurs twice: for
    // Int32 inside and for the inner List. The outer List has none, since the name of the type
    // itself carries no library here.
    EXPECT_EQ(type("lists").className,
              "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.Int32" + core +
                  "]]" + core + "]]");
    EXPECT_EQ(type("byName").className,
              "SerizlizerDictionary`2[[System.String" + core + "],[System.Int32" + core + "]]");
    EXPECT_EQ(type("byId").className,
              "SerizlizerDictionary`2[[System.Int32" + core + "],[Node" + game + "]]");
    // An array of arrays is jagged; a struct list's spare places hold zeroed structs, not nulls.
    const Object* jagged = g->Target(*g->Member(g->Root(), "jagged"));
    ASSERT_TRUE(jagged);
    EXPECT_EQ(g->arrays[jagged->info].arrayType, 1);
    const Object* pointList = g->Target(*g->Member(g->Root(), "pointList"));
    const Object* items = g->Target(*g->Member(*pointList, "_items"));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->length, 4);
    int zeroed = 0;
    // For an inline value, n is the index into objects. Only the one stored point has X = 5, so of
    // 4 places 3 count as zeroed.
    g->ForEachElement(*items, [&](const Value& v) {
        ASSERT_EQ(v.kind, Value::Kind::Inline);
        zeroed += Graph::AsInt(*g->Member(g->objects[v.n], "X")) == 0;
    });
    EXPECT_EQ(zeroed, 3);
    // The times array is a primitive array whatever its member type says.
    const Object* times = g->Target(*g->Member(g->Root(), "times"));
    ASSERT_TRUE(times);
    EXPECT_EQ(times->kind, ObjKind::PrimitiveArray);
    EXPECT_EQ(times->prim, Prim::DateTime);
}

}  // namespace
}  // namespace fh::nrbf::testing
