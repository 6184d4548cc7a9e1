// Whole streams: the worked example, references forward and back, structs, null runs, identity,
// members missing or extra, type mismatches.

#include <gtest/gtest.h>

#include "records/nrbf/nrbf.h"
#include "records/nrbf/test_records.h"

namespace fh::nrbf::testing {
namespace {

TEST(NrbfStreams, WorkedExampleLoads) {
    auto bytes = WorkedExample();
    // The sample is 15 rows of 16 bytes plus a last row of 7, so 247 catches a slip in the hex
    // text before any decoding result is judged.
    ASSERT_EQ(bytes.size(), 247u);
    auto r = Read<DemoNode>(bytes);
    ASSERT_TRUE(r) << r.message();
    auto a = *r;
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(a->Name, "a");
    EXPECT_EQ(a->Pos.X, 1);
    EXPECT_EQ(a->Pos.Y, 2);
    ASSERT_TRUE(a->Next);
    auto b = a->Next;
    EXPECT_EQ(b->Id, 2);
    EXPECT_EQ(b->Pos.X, 3);
    EXPECT_EQ(b->Pos.Y, 4);
    EXPECT_EQ(b->Next, a);
    // Comparing pointers rather than text proves that the second node's name, stored as a back
    // reference to string 3, resolved to the object already loaded instead of a copy.
    EXPECT_EQ(a->Name.ptr(), b->Name.ptr()) << "both names are one string";
    // The two nodes hold each other, so one link has to be cut by hand or their reference counts
    // never reach zero.
    b->Next.reset();
}

TEST(NrbfStreams, WorkedExampleWritesBackTheSameBytes) {
    auto a = New<DemoNode>();
    auto b = New<DemoNode>();
    a->Id = 1;
    a->Name = "a";
    a->Pos = {1, 2};
    a->Next = b;
    b->Id = 2;
    // Copying the Str shares one underlying string. The expected bytes need that: they hold the
    // text once, as object 3, and the second name as a reference to it.
    b->Name = a->Name;
    b->Pos = {3, 4};
    b->Next = a;
    // The library name must be the one spelled inside the sample, since the whole byte sequence is
    // compared, including ids and record order.
    EXPECT_EQ(Writer(kDemoLibrary).Run(a), WorkedExample());
    b->Next.reset();
}

TEST(NrbfStreams, WorkedExampleModelHasStructMetadataById) {
    auto bytes = WorkedExample();
    auto g = Parse(bytes);
    ASSERT_TRUE(g) << g.message();
    int structs = 0;
    for (const auto& o : g->objects) {
        // In this stream the inline structs carry negative ids (-4 and -7) while nodes and strings
        // carry positive ones, so the sign alone picks out the two Pos values.
        if (o.id >= 0) continue;
        ++structs;
        EXPECT_EQ(g->ClassOf(o).name, "Demo.Pt") << "ClassWithId -7 reuses the metadata of -4";
    }
    EXPECT_EQ(structs, 2);
    EXPECT_EQ(g->root, 1);
    // Object 5 is the second node. The first node refers to it before it appears, so finding it
    // shows that the forward reference has a real target.
    EXPECT_TRUE(g->Find(5));
    EXPECT_EQ(g->Find(3)->data, "a");
}

TEST(NrbfStreams, BytesAfterMessageEndAreIgnored) {
    auto bytes = WorkedExample();
    // The sample already ends with its 0x0B end record. Anything behind that must be neither
    // parsed nor reported as an error.
    bytes.push_back(0xDE);
    bytes.push_back(0xAD);
    auto r = Read<DemoNode>(bytes);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ((*r)->Next->Next, *r);
    (*r)->Next->Next.reset();
}

TEST(NrbfStreams, SelfReferenceAndCyclesResolve) {
    auto a = New<Node>();
    a->name = "a";
    // A node that is its own successor is the smallest cycle: the reference to it is met while the
    // node itself is still being filled.
    a->next = a;
    auto r = Read<Node>(Write(a));
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ((*r)->next, *r);
    (*r)->next.reset();
    a->next.reset();

    // A long chain loads without recursing per link.
    auto head = New<Node>();
    // The loop adds 100000 nodes after head, and the last one then points back to head, which
    // makes a ring of 100001 nodes. Code that called itself once per link could run out of stack
    // here.
    auto cur = head;
    for (int i = 0; i < 100000; ++i) {
        cur->next = New<Node>();
        cur = cur->next;
    }
    cur->next = head;
    auto bytes = Write(head);
    // The ring is already in the bytes, so the in-memory one can be opened at once; the loaded
    // copy must still come back closed.
    cur->next.reset();
    auto back = Read<Node>(bytes);
    ASSERT_TRUE(back) << back.message();
    int n = 0;
    auto p = *back;
    // The walk stops at the node whose next is the start again, so n counts steps and not nodes:
    // 100001 nodes give 100000 steps. The null check ends the walk if the ring came back broken,
    // and the count then fails the test.
    while (p->next && p->next != *back) {
        p = p->next;
        ++n;
    }
    EXPECT_EQ(n, 100000);
    p->next.reset();
    // Unlink iteratively so the destructor chain does not recurse.
    for (auto q = *back; q;) q = std::exchange(q->next, nullptr);
    // std::exchange empties q->next before q lets go of its node, so each node dies with no
    // successor and its destructor has nothing further to destroy.
    for (auto q = head; q;) q = std::exchange(q->next, nullptr);
}

// Pairs of fields with the same type (x and y, l1 and l2) let a test put one object into two
// places, or fill one and leave the other null.
struct Holder {
    static constexpr const char* kClass = "Holder";
    Ref<Node> x;
    Ref<Node> y;
    List<int> l1;
    List<int> l2;
    Arr<Str> names;
    Dict<int, List<int>> byKey;
    template <class F>
    void Fields(F&& f) {
        f("x", x);
        f("y", y);
        f("l1", l1);
        f("l2", l2);
        f("names", names);
        f("byKey", byKey);
    }
};

TEST(NrbfStreams, SharedObjectsStaySharedAfterSaveAndLoad) {
    auto h = New<Holder>();
    h->x = New<Node>();
    h->y = h->x;
    h->l1 = List<int>::New({1, 2, 3});
    h->l2 = h->l1;
    // The same Str fills slots 0 and 2 of the array, with a null between them, so the string's
    // second use has to be a reference and the null must still take up a slot.
    Str s = "共享";
    h->names = Arr<Str>::New({s, nullptr, s, "other"});
    h->byKey = New<SerizlizerDictionary<int, List<int>>>();
    h->byKey->Add(4, h->l1);
    // Key 1 is present but its value is a null list, which has to stay different from an absent
    // key and from an empty list.
    h->byKey->Add(1, List<int>());
    auto r = Read<Holder>(Write(h));
    ASSERT_TRUE(r) << r.message();
    const Holder& b = **r;
    ASSERT_TRUE(b.x);
    EXPECT_EQ(b.x, b.y);
    ASSERT_TRUE(b.l1);
    EXPECT_EQ(b.l1, b.l2);
    EXPECT_EQ(*b.l1, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(b.names.Length(), 4);
    // Equal text would also pass with two separate strings; only equal pointers show that one
    // string was loaded.
    EXPECT_EQ((*b.names)[0].ptr(), (*b.names)[2].ptr());
    EXPECT_TRUE((*b.names)[1].null());
    EXPECT_EQ((*b.names)[3], "other");
    ASSERT_EQ(b.byKey->Count(), 2);
    EXPECT_EQ(*b.byKey->TryGet(4), b.l1) << "the dictionary's list is the record's list";
    EXPECT_FALSE(*b.byKey->TryGet(1));
    // Keys come back in the order they were added, 4 before 1, so neither saving nor loading may
    // sort them.
    EXPECT_EQ(b.byKey->Keys(), (std::vector<int>{4, 1}));
}

TEST(NrbfStreams, ListSharedByTwoRecordsStaysOne) {
    auto a = New<Node>();
    auto b = New<Node>();
    a->next = b;
    // The list holds the node that owns it as well as the next one, so references run from list to
    // record and from record to list at the same time.
    a->more = List<Ref<Node>>::New({b, a});
    b->more = a->more;
    auto r = Read<Node>(Write(a));
    ASSERT_TRUE(r) << r.message();
    auto ra = *r;
    ASSERT_TRUE(ra->next && ra->more);
    EXPECT_EQ(ra->next->more, ra->more);
    EXPECT_EQ((*ra->more)[0], ra->next);
    EXPECT_EQ((*ra->more)[1], ra);
    // Equal contents could hide two lists. Growing the list through the first record and seeing
    // size 3 through the second proves there is only one.
    ra->more->push_back(nullptr);
    EXPECT_EQ(ra->next->more->size(), 3u) << "a change through one record shows through the other";
    // Both the loaded graph and the original contain cycles through the list, so each is taken
    // apart separately.
    Unlink(ra);
    Unlink(a);
}

// The writer remembers only objects that more than one reference holds; references from outside the
// graph must not change a single byte.
TEST(NrbfStreams, ReferencesFromOutsideDoNotChangeTheBytes) {
    // Each call builds a new graph of the same shape. Inside it the first name and the second node
    // are each used twice, so the output contains real back references that outside holders could
    // disturb.
    auto build = [] {
        auto a = New<Node>();
        a->name = "甲";
        a->next = New<Node>();
        a->next->name = a->name;
        a->more = List<Ref<Node>>::New({New<Node>(), a->next, New<Node>()});
        (*a->more)[0]->name = "乙";
        (*a->more)[2]->more = List<Ref<Node>>::New();
        return a;
    };
    // The baseline comes from a graph whose root is held by the temporary alone, and nothing else
    // outside points into it.
    const auto plain = Write(build());
    // A second, separate graph is used, so equal bytes also show that the output depends on shape
    // and content and not on object addresses.
    auto a = build();
    // Held once more from outside: the root, a node met once, a list, a string and a node met twice.
    std::vector<std::shared_ptr<const void>> outside{a, (*a->more)[0], a->more, (*a->more)[0]->name.ptr(),
                                                     a->next};
    EXPECT_EQ(Write(a), plain);
}

TEST(NrbfStreams, NullAndEmptyStayDistinct) {
    auto h = New<Holder>();
    h->l1 = List<int>::New();
    // An empty string and a null one sit side by side; if the codec merged them, one of the two
    // null checks below would fail.
    h->names = Arr<Str>::New({"", nullptr});
    auto r = Read<Holder>(Write(h));
    ASSERT_TRUE(r) << r.message();
    EXPECT_TRUE((*r)->l1);
    EXPECT_EQ((*r)->l1->size(), 0u);
    // l2 was never set, so it must load as null, while l1, which was set to an empty list, must
    // load as a list of size 0.
    EXPECT_FALSE((*r)->l2);
    EXPECT_FALSE((*r)->x);
    EXPECT_FALSE((*r)->byKey);
    EXPECT_FALSE((*(*r)->names)[0].null());
    EXPECT_TRUE((*(*r)->names)[1].null());
}

TEST(NrbfStreams, MissingMembersLoadAsZeroAndExtraOnesAreIgnored) {
    // a, c, d stay 0 and false, e and f null, whatever the constructor would set; the library's name does
    // not matter.
    auto bytes = SampleWithMissingMembers();
    auto r = Read<Sample>(bytes);
    ASSERT_TRUE(r) << r.message();
    EXPECT_EQ((*r)->a, 0) << "the constructor's 7 does not apply";
    // The unknown member zz (77) stands before b in the stream. Reading 5 here shows that its
    // value was consumed and dropped, not handed to the next field.
    EXPECT_EQ((*r)->b, 5);
    EXPECT_TRUE((*r)->f.null());
    EXPECT_TRUE((*r)->e.null());
    EXPECT_FALSE((*r)->d);
}

// A record with a field that is not stored: each loaded one gets its own, as its constructor makes it.
struct WithCache {
    // Sharing the class name with Node lets a stream written from Node load into this type. The
    // stored member more has no field here and is ignored.
    static constexpr const char* kClass = "Node";
    Str name;
    // Fields does not list cache, so the codec never sees it, and its value can only come from
    // this initializer.
    List<int> cache = List<int>::New({1, 2});
    Ref<WithCache> next;
    template <class F>
    void Fields(F&& fn) {
        fn("name", name);
        fn("next", next);
    }
};

TEST(NrbfStreams, FieldsOutsideTheStoredListKeepTheirConstructorValues) {
    auto a = New<Node>();
    a->name = "a";
    a->next = New<Node>();
    auto r = Read<WithCache>(Write(a));
    ASSERT_TRUE(r) << r.message();
    auto first = *r;
    ASSERT_TRUE(first->next);
    ASSERT_TRUE(first->cache && first->next->cache);
    // The initializer must run once for every loaded record. Copying one prepared record would
    // copy the reference to its list, and a change to one cache would then show in all.
    EXPECT_NE(first->cache, first->next->cache) << "one list per record, not one shared by all";
    EXPECT_EQ(*first->cache, (std::vector<int>{1, 2}));
}

TEST(NrbfStreams, StructFromSecondLibraryInsideStruct) {
    // Root "Outer" (library 2) has a struct member "in" of "Mid"; Mid's struct member "p" is a Pt of
    // library 3, whose library record stands between the slots.
    auto ok = Bytes()
                  .header()
                  .lib(2)
                  .u8(5)
                  .i32(1)
                  .lps("Outer")
                  .i32(2)
                  .lps("in")
                  .lps("tail")
                  .u8(4)
                  .u8(0)
                  .lps("Mid")
                  .i32(2)
                  .u8(8)
                  .i32(2)
                  .u8(5)
                  .i32(-2)
                  .lps("Mid")
                  .i32(2)
                  .lps("k")
                  .lps("q")
                  .u8(0)
                  .u8(2)
                  .u8(8)  // k Int32, q Object
                  .i32(2)
                  .i32(11)          // k
                  .lib(3, "Other")  // q: a library, then the struct that needs it
                  .u8(5)
                  .i32(-3)
                  .lps("Other.Pt")
                  .i32(1)
                  .lps("X")
                  .u8(0)
                  .u8(8)
                  .i32(3)
                  .i32(42)
                  .i32(99)  // Outer.tail
                  .end();
    // Parse builds the generic object model without any C++ record type, which is why Outer, Mid
    // and Other.Pt need no declarations here.
    auto g = Parse(ok.b);
    ASSERT_TRUE(g) << g.message();
    const Object& root = g->Root();
    // Member finds a slot by name and Target follows it to the object it stands for; the same pair
    // of calls works for a struct stored inline.
    const Object* mid = g->Target(*g->Member(root, "in"));
    ASSERT_TRUE(mid);
    EXPECT_EQ(Graph::AsInt(*g->Member(*mid, "k")), 11);
    const Object* pt = g->Target(*g->Member(*mid, "q"));
    ASSERT_TRUE(pt);
    // The library record sits in the middle of Mid's values. The struct after it must be tied to
    // library 3, not to the 2 that Outer and Mid use.
    EXPECT_EQ(g->ClassOf(*pt).library, 3);
    EXPECT_EQ(Graph::AsInt(*g->Member(*pt, "X")), 42);
    // tail comes after both nested structs in the stream, so 99 is found only if the reader
    // returned to Outer's slot list at the right place.
    EXPECT_EQ(Graph::AsInt(*g->Member(root, "tail")), 99);
}

TEST(NrbfStreams, ObjectArrayWithNullRuns) {
    Bytes s;
    s.header().u8(0x10).i32(1).i32(310);
    // Values 0 and 1 fill the first two slots, 0D 04 is a run of 4 nulls for slots 2 to 5, and the
    // next value, 6, equals its own index.
    s.hex("08 08 00 00 00 00").hex("08 08 01 00 00 00").hex("0D 04").hex("08 08 06 00 00 00");
    // The long run has a four-byte count: 2E 01 00 00 is 302, covering slots 7 to 308. The last
    // value, 0x135 = 309, fills slot 309, so 2 + 4 + 1 + 302 + 1 = 310.
    s.hex("0E 2E 01 00 00").hex("08 08 35 01 00 00").end();
    auto g = Parse(s.b);
    ASSERT_TRUE(g) << g.message();
    std::vector<int> values;
    int i = 0;
    // Null runs are expanded during iteration, one call for each null, so i is the true array
    // index and can be compared with the stored value.
    g->ForEachElement(g->Root(), [&](const Value& v) {
        if (v.kind == Value::Kind::Primitive) {
            EXPECT_EQ(Graph::AsInt(v), i);
            values.push_back(i);
        } else {
            EXPECT_EQ(v.kind, Value::Kind::Null);
        }
        ++i;
    });
    EXPECT_EQ(i, 310);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 6, 309}));
}

TEST(NrbfStreams, CharArrayMustEndAtItsLength) {
    // The length 5 counts UTF-16 units, not bytes or characters: ten bytes hold four characters,
    // and the third of them takes two units.
    auto good = Bytes().header().u8(0x0F).i32(1).i32(5).u8(3).hex("41 C3 A9 F0 9F 98 80 E2 82 AC").end().b;
    auto g = Parse(good);
    ASSERT_TRUE(g) << g.message();
    std::vector<uint64_t> units;
    g->ForEachElement(g->Root(), [&](const Value& v) { units.push_back(v.bits); });
    EXPECT_EQ(units, (std::vector<uint64_t>{0x41, 0xE9, 0xD83D, 0xDE00, 0x20AC}));
    // With length 4 the array ends after the surrogate pair. The bytes E2 82 AC are left where the
    // next record should begin, and E2 is not a record type.
    auto shorter = Bytes().header().u8(0x0F).i32(1).i32(4).u8(3).hex("41 C3 A9 F0 9F 98 80 E2 82 AC").end().b;
    EXPECT_FALSE(Parse(shorter));
}

// A load's records share their memory blocks: whatever part the game keeps must stay whole after the rest
// and the load are gone, and keep working through later loads and edits (the sanitizer runs check the
// memory).
TEST(NrbfStreams, RecordsKeptFromALoadOutliveTheRest) {
    auto chain = New<Node>();
    Ref<Node> at = chain;
    for (int i = 0; i < 3000; ++i) {
        // Every node gets its own text and its own child list, so a load produces many strings,
        // lists and nodes that the later checks can keep one by one.
        at->name = Str("节点" + std::to_string(i));
        at->more = List<Ref<Node>>::New({New<Node>()});
        at->next = New<Node>();
        at = at->next;
    }
    auto bytes = Write(chain);
    // Only the bytes are needed from here on; the source graph goes first so that nothing below
    // can lean on it.
    Unlink(chain);
    std::vector<Ref<Node>> kept;
    std::vector<Str> names;
    for (int load = 0; load < 3; ++load) {
        auto r = Read<Node>(bytes);
        ASSERT_TRUE(r) << r.message();
        Ref<Node> n = *r;
        for (int i = 0; i < 3000 && n; ++i, n = n->next) {
            // Each load keeps other positions: load 0 takes the children at 0, 997, 1994 and 2991,
            // load 1 those one further on, and so on. That makes 4 per load and 12 in all.
            if (i % 997 == load) kept.push_back(n->more->front());
            // For names the step is 1009: load 0 gives 0, 1009 and 2018, load 2 ends with 2020.
            // That is 3 per load, 9 in all, and explains the texts checked at the end.
            if (i % 1009 == load) names.push_back(n->name);
        }
        // Everything that was not kept is released here, before the next load starts.
        Unlink(*r);
    }
    ASSERT_EQ(kept.size(), 12u);
    for (auto& k : kept) {
        // Writing to a kept node replaces members that came from the load with newly made ones, so
        // old and new memory must work together within one record.
        k->name = "改";
        k->more = List<Ref<Node>>::New({New<Node>()});
        EXPECT_EQ(k->more->size(), 1u);
    }
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "节点0");
    EXPECT_EQ(names[1], "节点1009");
    EXPECT_EQ(names.back(), "节点2020");
}

TEST(NrbfStreams, ListsAreWrittenWithTheClassLibrarysCapacity) {
    struct Case {
        int size;
        int64_t capacity;
    };
    // The capacity starts at 4 and doubles until the size fits: 5 needs 8, 9 needs 16, and 300
    // goes through 256 to 512. An empty list has an array of length 0.
    for (Case c : {Case{0, 0}, Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{300, 512}}) {
        auto list = List<Str>::New();
        // Every third element is text and the others are null, so real nulls inside the list stand
        // next to the unused slots behind it.
        for (int i = 0; i < c.size; ++i) list->push_back(i % 3 ? Str() : Str("x"));
        auto bytes = WriteRoot(list);
        auto g = Parse(bytes);
        ASSERT_TRUE(g) << g.message();
        const Object* items = g->Target(*g->Member(g->Root(), "_items"));
        ASSERT_TRUE(items);
        EXPECT_EQ(items->length, c.capacity) << c.size;
        // The array length is the capacity, so _size alone tells how many elements belong to the
        // list.
        EXPECT_EQ(Graph::AsInt(*g->Member(g->Root(), "_size")), c.size);
        auto back = ReadRoot<List<Str>>(bytes);
        ASSERT_TRUE(back) << back.message();
        ASSERT_EQ(static_cast<int>((*back)->size()), c.size);
        // A null element at the end, as with size 9, must be read back as an element and not be
        // mistaken for spare capacity.
        for (int i = 0; i < c.size; ++i) EXPECT_EQ((**back)[i].null(), i % 3 != 0);
    }
}

TEST(NrbfStreams, TypeMismatchesAreErrors) {
    // Sample.a given as a string; Node.next given as a string; Node.more given as a Node.
    auto strInInt = Bytes()
                        .header()
                        .lib(2)
                        .u8(5)
                        .i32(1)
                        .lps("Sample")
                        .i32(1)
                        .lps("a")
                        .u8(1)
                        .i32(2)
                        .u8(6)
                        .i32(3)
                        .lps("x")
                        .end()
                        .b;
    auto r1 = Read<Sample>(strInInt);
    EXPECT_FALSE(r1);
    // The code matters as well as the failure: content of the wrong type is invalid, while a root
    // of another class, further down, is reported as missing.
    EXPECT_EQ(r1.code(), ErrorCode::invalid);

    auto strAsNode = Bytes()
                         .header()
                         .lib(2)
                         .u8(5)
                         .i32(1)
                         .lps("Node")
                         .i32(1)
                         .lps("next")
                         .u8(2)
                         .i32(2)
                         .u8(6)
                         .i32(3)
                         .lps("x")
                         .end()
                         .b;
    EXPECT_FALSE(Read<Node>(strAsNode));

    auto nodeAsList =
        Bytes().header().lib(2).u8(5).i32(1).lps("Node").i32(1).lps("more").u8(2).i32(2).u8(9).i32(1).end().b;
    // The member more refers to object 1, the node itself. The id exists, so the failure has to
    // come from its type and not from an unresolved reference.
    EXPECT_FALSE(Read<Node>(nodeAsList));

    // A cycle made before the mismatch is found is cut again (the leak checker of the sanitizer build
    // sees it otherwise): a.next = b, b.next = a, b.more = a string.
    auto cycle = Bytes()
                     .header()
                     .lib(2)
                     .u8(5)
                     .i32(1)
                     .lps("Node")
                     .i32(2)
                     .lps("next")
                     .lps("more")
                     .u8(4)
                     .u8(2)
                     .lps("Node")
                     .i32(2)
                     .i32(2)
                     .hex("09 03 00 00 00")
                     .u8(0x0A)
                     .u8(1)
                     .i32(3)
                     .i32(1)
                     .hex("09 01 00 00 00")
                     .u8(6)
                     .i32(4)
                     .lps("not a list")
                     .end()
                     .b;
    auto broken = Read<Node>(cycle);
    ASSERT_FALSE(broken);
    // The message must name the member that did not fit, which shows that loading got past next
    // and failed at more.
    EXPECT_NE(broken.message().find("member more"), std::string::npos) << broken.message();

    // A root of another class is told apart from damage.
    auto other = Read<Node>(Fixture("sample-fields.bin"));
    EXPECT_FALSE(other);
    EXPECT_EQ(other.code(), ErrorCode::missing);

    // A list whose size is beyond its array.
    const std::string listOfInt = std::string(kListPrefix) + "[[System.Int32, " + kCoreLibrary + "]]";
    auto tooLong =
        Bytes().header().u8(4).i32(1).lps(listOfInt).i32(3).lps("_items").lps("_size").lps("_version");
    // The list points to array 2 and claims size 9 (the second 9 is the version), but that array
    // has 4 slots, so trusting the size would read past its end.
    tooLong.u8(7).u8(0).u8(0).u8(8).u8(8).u8(8).hex("09 02 00 00 00").i32(9).i32(9);
    tooLong.u8(0x0F).i32(2).i32(4).u8(8).i32(1).i32(2).i32(0).i32(0).end();
    auto longer = ReadRoot<List<int>>(tooLong.b);
    EXPECT_FALSE(longer);
    EXPECT_NE(longer.message().find("size"), std::string::npos) << longer.message();
}

}  // namespace
}  // namespace fh::nrbf::testing
