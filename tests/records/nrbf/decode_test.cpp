// The one-pass reader against the general one: on the writer's streams it reads the same records; on
// every other shape, and on damage, it declines, and the load then gives what the general reader gives.

#include <gtest/gtest.h>

#include <functional>

#include "records/nrbf/nrbf.h"
#include "records/nrbf/test_records.h"
#include "records/player_data.h"

namespace fh::nrbf::testing {
namespace {

// Unlinks the node graphs, which may be rings, once a test is done with them. For other roots the
// branch is discarded at compile time, so Unlink needs no overload for them.
template <class H>
void Cut(H& h) {
    if constexpr (std::is_same_v<H, Ref<Node>> || std::is_same_v<H, Ref<DemoNode>>) {
        if (h) Unlink(h);
    }
}

// Reads bytes both ways. Where the one-pass reader takes the stream, the general one must take it too,
// and both graphs must write the same bytes. Returns whether the one-pass reader took it.
template <class H>
bool Agree(const std::vector<uint8_t>& bytes, const std::string& what) {
    // The bytes are read three ways: by the one-pass reader alone, by the general reader alone,
    // and by ReadRoot, the entry point that has to give the general reader's outcome whichever
    // path it takes.
    H fast{};
    bool took = Decoder(bytes).Run(fast);
    Result<H> slow = ParseAndBind<H>(bytes);
    if (took) {
        EXPECT_TRUE(slow) << what << ": the one-pass reader took a stream the general one refuses: "
                          << slow.message();
        if (slow) {
            // Graphs are compared through the bytes they write, which covers sharing and rings as
            // well as values, with no need to walk two graphs side by side.
            EXPECT_EQ(WriteRoot(fast), WriteRoot(*slow)) << what;
        }
    } else {
        // The one-pass reader may give up midway, after building part of the graph; the root must
        // still be empty, so that no half-read record escapes.
        EXPECT_FALSE(fast) << what << ": a declined load keeps nothing";
    }
    Result<H> read = ReadRoot<H>(bytes);
    EXPECT_EQ(static_cast<bool>(read), static_cast<bool>(slow)) << what;
    if (read && slow) {
        EXPECT_EQ(WriteRoot(*read), WriteRoot(*slow)) << what;
    }
    // A failed load must carry the general reader's message and code, so callers cannot tell that
    // the one-pass reader was tried first.
    if (!read && !slow) {
        EXPECT_EQ(read.message(), slow.message()) << what;
        EXPECT_EQ(read.code(), slow.code()) << what;
    }
    // Comes last, because the comparisons above write the graphs and need their links intact.
    Cut(fast);
    if (slow) Cut(*slow);
    if (read) Cut(*read);
    return took;
}

// A profile with every kind of field the game stores filled in.
Ref<PlayerData> BusyProfile() {
    auto pd = New<PlayerData>();
    pd->id = "设备";
    pd->id2 = pd->id;
    for (int i = 0; i < 30; ++i) {
        auto p = New<Person>();
        p->id.ticks = 638000000000000000 + i;
        // Thirty persons share four names, so equal texts recur across the stream.
        p->NameX = "将" + std::to_string(i % 4);
        p->lv = i;
        auto j = New<技能>();
        j->id = i;
        j->效果s->push_back(New<效果>(50 + i, i % 2 == 0, std::vector<float>{0.1f, 0.2f}));
        p->lj->push_back(j);
        // The same object a second time, so the list holds two references to one skill.
        p->lj->push_back(j);
        p->宝石->push_back(i);
        pd->persons->push_back(p);
    }
    for (int id = 0; id < 40; ++id) pd->items->Add(id * 7, id + 1);
    // Removes the entry added for id 2 and leaves a free place inside the dictionary, so the
    // stream holds a dictionary with a gap among its entries.
    pd->items->Remove(14);
    for (int map = 0; map < 5; ++map) {
        // The records of all five maps point to the rules object held by the settings, so one
        // object is referred to from many places.
        auto list = List<Ref<Record>>::New();
        for (int k = 0; k < 3; ++k)
            list->push_back(New<Record>(map, k, 300.f + k, 4, 1000 * k, 10 * k, pd->set->mode));
        pd->records->Add(map, list);
        pd->firstRecords->Add(map, map % 3);
    }
    pd->礼包->push_back(Str("礼包"));
    // A null text beside a real one, as the two are stored differently.
    pd->礼包->push_back(Str());
    return pd;
}

// The writer's own streams, and the class library's, which have the same shape: read in one pass.
TEST(NrbfOnePass, TakesTheWritersStreams) {
    EXPECT_TRUE(Agree<Ref<PlayerData>>(Write(BusyProfile()), "busy profile"));
    EXPECT_TRUE(Agree<Ref<PlayerData>>(Write(New<PlayerData>()), "new profile"));
    EXPECT_TRUE(Agree<Ref<DemoNode>>(WorkedExample(), "worked example"));
    for (const auto& name : SampleNames()) {
        auto bytes = Fixture(name);
        // Stays false for a name that none of the lines below match, so a new sample fails here
        // until it is given a root type.
        bool took = false;
        if (name == "sample-fields.bin") took = Agree<Ref<Sample>>(bytes, name);
        if (name == "sample-cycle.bin") took = Agree<Ref<Node>>(bytes, name);
        if (name == "sample-list-string.bin") took = Agree<List<Str>>(bytes, name);
        if (name.starts_with("sample-dictionary")) took = Agree<Dict<int, int>>(bytes, name);
        if (name.starts_with("sample-playerdata")) took = Agree<Ref<PlayerData>>(bytes, name);
        EXPECT_TRUE(took) << name;
    }

    // Shared lists, strings and nodes, a dictionary of lists, structs in a list's spare places.
    auto a = New<Node>();
    auto b = New<Node>();
    a->name = "甲";
    b->name = a->name;
    // The two nodes refer to each other, so the reader meets a reference to an object whose fields
    // are not all read yet.
    a->next = b;
    b->next = a;
    // One list holds a null and both nodes, and the next line gives it to the other node too, so
    // the ring runs through the list as well.
    a->more = List<Ref<Node>>::New({b, nullptr, a});
    b->more = a->more;
    EXPECT_TRUE(Agree<Ref<Node>>(Write(a), "cycle"));
    // The bytes are already made, so the ring built here can be taken apart.
    Unlink(a);
    auto pts = List<Pt>::New({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    EXPECT_TRUE(Agree<List<Pt>>(WriteRoot(pts), "structs"));
    auto dict = New<SerizlizerDictionary<Str, List<Str>>>();
    auto shared = List<Str>::New({"x", Str(), "x"});
    dict->Add("一", shared);
    dict->Add("二", shared);
    // A null list under a key, beside two keys that share one list.
    dict->Add("三", List<Str>());
    EXPECT_TRUE((Agree<Dict<Str, List<Str>>>(WriteRoot(dict), "dictionary of lists")));
    // A filled inner array, a null one and an empty one; the last two must stay distinct.
    auto arrays = Arr<Arr<int>>::New({Arr<int>::New({1, 2}), Arr<int>(), Arr<int>::New({})});
    EXPECT_TRUE(Agree<Arr<Arr<int>>>(WriteRoot(arrays), "jagged"));
}

// Sound streams the writer never makes: the general reader reads them.
TEST(NrbfOnePass, DeclinesOtherShapes) {
    const std::string listOfInt = std::string(kListPrefix) + "[[System.Int32, " + kCoreLibrary + "]]";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Node's class record as the writer makes it; its slots follow.
    auto node = [](Bytes& b, int32_t id) -> Bytes& {
        return b.u8(5)
            .i32(id)
            .lps("Node")
            .i32(3)
            .lps("name")
            .lps("next")
            .lps("more")
            .u8(1)
            .u8(4)
            .u8(3)
            .lps("Node")
            .i32(2)
            .lps(FullName<List<Ref<Node>>>())
            .i32(2);
    };
    // Wraps a body in the header, the game library under id 2 and the end mark, so each case shows
    // only what is unusual about it.
    auto stream = [](const std::function<void(Bytes&)>& body) {
        Bytes b;
        b.header().lib(2, kGameLibrary);
        body(b);
        return b.end().b;
    };
    // The same helpers make a stream of the writer's shape, which is taken.
    auto plain = stream([&](Bytes& b) {
        // The first node has the name "n" and refers ahead to node 4. Node 4 reuses the first
        // one's class description, refers back to the same name and points its next at node 1,
        // which closes a ring.
        node(b, 1).u8(6).i32(3).lps("n").hex("09 04 00 00 00").u8(0x0A);
        b.u8(1).i32(4).i32(1).hex("09 03 00 00 00").hex("09 01 00 00 00").u8(0x0A);
    });
    EXPECT_TRUE(Agree<Ref<Node>>(plain, "plain"));
    auto back = ParseAndBind<Ref<Node>>(plain);
    ASSERT_TRUE(back) << back.message();
    // Writing the graph again must give the same bytes, which proves that the helpers follow the
    // writer's layout. A refusal of the cases below is then due to their one difference and not to
    // a slip in the helpers.
    EXPECT_EQ(plain, Write(*back));
    Unlink(*back);
    std::vector<Case> nodes = {
        {"members in another order", Bytes()
                                         .header()
                                         .lib(2)
                                         .u8(5)
                                         .i32(1)
                                         .lps("Node")
                                         .i32(3)
                                         .lps("next")
                                         .lps("name")
                                         .lps("more")
                                         .u8(4)
                                         .u8(1)
                                         .u8(3)
                                         .lps("Node")
                                         .i32(2)
                                         .lps(FullName<List<Ref<Node>>>())
                                         .i32(2)
                                         .u8(0x0A)
                                         .u8(6)
                                         .i32(3)
                                         .lps("n")
                                         .u8(0x0A)
                                         .end()
                                         .b},
        {"a member missing", Bytes()
                                 .header()
                                 .lib(2)
                                 .u8(5)
                                 .i32(1)
                                 .lps("Node")
                                 .i32(1)
                                 .lps("name")
                                 .u8(1)
                                 .i32(2)
                                 .u8(6)
                                 .i32(3)
                                 .lps("n")
                                 .end()
                                 .b},
        {"a string referred to before it comes", stream([&](Bytes& b) {
             // Both nodes name string 5, which only appears after them, so the names can be filled
             // in only once the rest of the stream has been read.
             node(b, 1).hex("09 05 00 00 00").hex("09 04 00 00 00").u8(0x0A);
             b.u8(1).i32(4).i32(1).hex("09 05 00 00 00").u8(0x0A).u8(0x0A).u8(6).i32(5).lps("s");
         })},
        {"an object nothing refers to", stream([&](Bytes& b) {
             // The root's three members are null, so node 7 is read but reachable from nowhere.
             node(b, 1).u8(0x0A).u8(0x0A).u8(0x0A);
             b.u8(1).i32(7).i32(1).u8(0x0A).u8(0x0A).u8(0x0A);
         })},
        {"a node written inline", stream([&](Bytes& b) {
             // Node 4 stands where the root's next is expected, not behind a reference. Of the
             // four nulls after it, three are its own members and the last is the root's more.
             node(b, 1).u8(0x0A);
             b.u8(1).i32(4).i32(1).u8(0x0A).u8(0x0A).u8(0x0A).u8(0x0A);
         })},
        {"a list of nodes with a node in its spare places", stream([&](Bytes& b) {
             // The list's size is 1 but its array has two places, both referring to the root. The
             // second lies past the size, where a reader could easily drop it or count it as an
             // element.
             node(b, 1).u8(0x0A).u8(0x0A).hex("09 03 00 00 00");
             b.u8(4)
                 .i32(3)
                 .lps(FullName<List<Ref<Node>>>())
                 .i32(3)
                 .lps("_items")
                 .lps("_size")
                 .lps("_version");
             b.u8(4).u8(0).u8(0).lps("Node[]").i32(2).u8(8).u8(8).hex("09 04 00 00 00").i32(1).i32(1);
             b.u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).lps("Node").i32(2).hex("09 01 00 00 00 09 01 00 00 00");
         })},
        {"the next node typed as Object", Bytes()
                                              .header()
                                              .lib(2)
                                              .u8(5)
                                              .i32(1)
                                              .lps("Node")
                                              .i32(3)
                                              .lps("name")
                                              .lps("next")
                                              .lps("more")
                                              .u8(1)
                                              .u8(2)
                                              .u8(3)
                                              .lps(FullName<List<Ref<Node>>>())
                                              .i32(2)
                                              .u8(0x0A)
                                              .hex("09 01 00 00 00")
                                              .u8(0x0A)
                                              .end()
                                              .b},
    };
    for (const auto& c : nodes) {
        // A refusal alone proves little, as a malformed stream would be refused too. The general
        // reader must therefore accept the same bytes below.
        EXPECT_FALSE(Agree<Ref<Node>>(c.bytes, c.what)) << c.what;
        auto r = ParseAndBind<Ref<Node>>(c.bytes);
        EXPECT_TRUE(r) << c.what << ": " << r.message();
        // Some of these graphs refer back to their root, and ParseAndBind made a new one here,
        // apart from those Agree has already cut.
        if (r) Unlink(*r);
    }

    // A list's array read as an object array; one array behind two lists; a boxed value in an object array.
    auto listHead = [&](Bytes& b, int32_t id, int type) {
        b.u8(4).i32(id).lps(listOfInt).i32(3).lps("_items").lps("_size").lps("_version");
        b.u8(type).u8(0).u8(0);
        // An array of plain values needs one more byte here to name its element type; the object
        // array has none, and an extra byte would shift all that follows.
        if (type == 7) b.u8(8);
        b.u8(8).u8(8);
    };
    Bytes objects;
    objects.header();
    listHead(objects, 1, 5);
    // The list's array is declared as an object array of one place, holding a boxed integer, 42,
    // with its own type marks where the writer would store the bare number.
    objects.hex("09 02 00 00 00").i32(1).i32(1).u8(0x10).i32(2).i32(1).hex("08 08 2A 00 00 00").end();
    EXPECT_FALSE(Agree<List<int>>(objects.b, "object array"));
    EXPECT_TRUE(ParseAndBind<List<int>>(objects.b));
    Bytes twice;
    // An outer array holds lists 2 and 3, and both take array 4, with the values 5 and 6, as their
    // storage. Their sizes differ, so the first reads as 5, 6 and the second as 5 alone.
    twice.header().u8(7).i32(1).u8(0).i32(1).i32(2).u8(3).lps(listOfInt).hex("09 02 00 00 00 09 03 00 00 00");
    listHead(twice, 2, 7);
    twice.hex("09 04 00 00 00").i32(2).i32(2).u8(1).i32(3).i32(2).hex("09 04 00 00 00").i32(1).i32(1);
    twice.u8(0x0F).i32(4).i32(2).u8(8).i32(5).i32(6).end();
    EXPECT_FALSE((Agree<Arr<List<int>>>(twice.b, "one array behind two lists")));
    EXPECT_TRUE(ParseAndBind<Arr<List<int>>>(twice.b));

    // What the hand-made streams of the stream tests hold.
    auto missing = SampleWithMissingMembers();
    EXPECT_FALSE(Agree<Ref<Sample>>(missing, "missing and extra members"));
    EXPECT_TRUE(ParseAndBind<Ref<Sample>>(missing));
}

// Damage: every prefix and many changed bytes of the writer's streams. The one-pass reader never takes
// what the general one refuses, and what both take is the same.
TEST(NrbfOnePass, AgreesOnDamagedStreams) {
    struct Stream {
        std::vector<uint8_t> bytes;
        int root;  // 0 profile, 1 node, 2 demo node, 3 dictionary, 4 list of strings, 5 sample
    };
    std::vector<Stream> streams = {{Write(BusyProfile()), 0}, {WorkedExample(), 2}};
    for (const auto& name : SampleNames()) {
        // Picks the root type by name, with the profile as the fallback. The number must agree
        // with the switch below, since a wrong root type would be refused for that reason and not
        // for the damage.
        int root = name == "sample-fields.bin"             ? 5
                   : name == "sample-cycle.bin"            ? 1
                   : name == "sample-list-string.bin"      ? 4
                   : name.starts_with("sample-dictionary") ? 3
                                                           : 0;
        streams.push_back({Fixture(name), root});
    }
    int took = 0, declined = 0;
    // Turns the root number into the template argument Agree needs and counts how the one-pass
    // reader decided. The comparisons themselves are made inside Agree.
    auto both = [&](const std::vector<uint8_t>& b, int root, const std::string& what) {
        bool t = false;
        switch (root) {
            case 0:
                t = Agree<Ref<PlayerData>>(b, what);
                break;
            case 1:
                t = Agree<Ref<Node>>(b, what);
                break;
            case 2:
                t = Agree<Ref<DemoNode>>(b, what);
                break;
            case 3:
                t = Agree<Dict<int, int>>(b, what);
                break;
            case 4:
                t = Agree<List<Str>>(b, what);
                break;
            default:
                t = Agree<Ref<Sample>>(b, what);
                break;
        }
        (t ? took : declined)++;
    };
    for (const auto& s : streams) {
        // The profile is large: a sample of its prefixes and bytes.
        size_t step = s.bytes.size() > 4000 ? 37 : 1;
        // Runs from the empty stream up to, but not including, the whole one. With the step of 37,
        // a stream of 8000 bytes gives 217 prefixes.
        for (size_t n = 0; n < s.bytes.size(); n += step)
            both(std::vector<uint8_t>(s.bytes.begin(), s.bytes.begin() + static_cast<long>(n)), s.root,
                 "prefix of " + std::to_string(n));
        // Five values replace each visited byte: 0x00, 0xFF, 0x80, the byte with its lowest bit
        // flipped, and the byte plus one, which wraps from 0xFF to 0x00. Small changes tend to
        // keep a stream plausible, while large ones disturb lengths and ids.
        for (size_t i = 0; i < s.bytes.size(); i += step)
            for (uint8_t v : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x80), uint8_t(s.bytes[i] ^ 0x01),
                              uint8_t(s.bytes[i] + 1)}) {
                // The same value again would be no damage.
                if (v == s.bytes[i]) continue;
                // A fresh copy each time, so that one byte at a time differs from the sound
                // stream.
                auto changed = s.bytes;
                changed[i] = v;
                both(changed, s.root, "byte " + std::to_string(i) + " set to " + std::to_string(v));
            }
    }
    // Changed values still load in one pass; changed structure is declined.
    EXPECT_GT(took, 0);
    // Together with the check above, this keeps the test from passing emptily, with every stream
    // taken or every one refused.
    EXPECT_GT(declined, 0);
}

}  // namespace
}  // namespace fh::nrbf::testing
