// Damaged and hostile streams: every one is an error value (or, for a changed byte, possibly a valid
// graph), never a crash, a hang or a large allocation. Run these under the sanitizers too.

#include <gtest/gtest.h>

#include "records/nrbf/nrbf.h"
#include "records/nrbf/test_records.h"
#include "records/player_data.h"

namespace fh::nrbf::testing {
namespace {

// Feeds the NRBF parser broken input and requires an error value back. Two sweeps start from valid
// streams, one cutting them at every length and one changing single bytes; a table then adds
// hand-built streams, and the last tests cover error wording, nesting depth and the configurable
// limits. Streams are put together with the Bytes builder, mostly through Stream, which sets the
// header and the end record around a body. Whatever still parses after a byte change is also bound
// to typed roots, so the binder meets damaged graphs too.
std::vector<std::vector<uint8_t>> ValidStreams() {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& name : SampleNames()) out.push_back(Fixture(name));
    out.push_back(WorkedExample());
    return out;
}

// Reads as each record type a stream may hold, as the game would.
// True when the stream parses; then it is also bound as each root kind, which must end in a value or an
// error value.
bool LoadsAnyway(const std::vector<uint8_t>& b) {
    // A changed count may announce millions of nulls; the element limits are tested on their own, and
    // smaller ones keep this sweep light under the sanitizers.
    Limits limits;
    limits.maxArrayElements = 100000;
    limits.maxTotalElements = 100000;
    auto g = Parse(b, limits);
    if (!g) return false;
    (void)Binder(*g).Root<Ref<PlayerData>>();
    // Node graphs may hold cycles, as the cycle sample does, so a bound one is unlinked before its
    // handle goes away.
    if (auto n = Binder(*g).Root<Ref<Node>>()) Unlink(*n);
    (void)Binder(*g).Root<Ref<Sample>>();
    if (auto n = Binder(*g).Root<Ref<DemoNode>>()) Unlink(*n);
    (void)Binder(*g).Root<Dict<int, int>>();
    (void)Binder(*g).Root<List<Str>>();
    return true;
}

TEST(NrbfHostile, EveryPrefixIsAnError) {
    for (const auto& s : ValidStreams()) {
        ASSERT_FALSE(s.empty());
        // n runs from the empty prefix to one byte short of the stream; the full length is left
        // out because that one must parse.
        for (size_t n = 0; n < s.size(); ++n) {
            std::vector<uint8_t> prefix(s.begin(), s.begin() + static_cast<long>(n));
            auto g = Parse(prefix);
            ASSERT_FALSE(g) << "prefix of " << n << " bytes";
            EXPECT_EQ(g.code(), ErrorCode::invalid);
        }
    }
}

TEST(NrbfHostile, SingleByteChangesNeverCrash) {
    int errors = 0, loads = 0;
    for (const auto& s : ValidStreams()) {
        for (size_t i = 0; i < s.size(); ++i) {
            // Five replacements per byte: for 0x41 they are 0x00, 0xFF, 0x7F, 0x40 and 0x42. The
            // sum wraps, so 0xFF gives 0x00, and for an even byte the last two are equal, which
            // only repeats a try.
            for (uint8_t v :
                 {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x7F), uint8_t(s[i] ^ 0x01), uint8_t(s[i] + 1)}) {
                // An unchanged byte would put the intact stream through and count it as a load,
                // and the check on loads below would then prove nothing.
                if (v == s[i]) continue;
                auto changed = s;
                changed[i] = v;
                if (LoadsAnyway(changed)) {
                    ++loads;
                } else {
                    ++errors;
                }
            }
        }
    }
    // Both outcomes occur: a changed value byte still loads, a changed structure byte does not.
    EXPECT_GT(errors, 0);
    EXPECT_GT(loads, 0);
}

struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
};

// Cases that need another root id, a second header or no end record build their Bytes directly
// instead.
std::vector<uint8_t> Stream(const std::function<void(Bytes&)>& body) {
    Bytes b;
    b.header();
    body(b);
    return b.end().b;
}

const std::string kInt32 = std::string("System.Int32, ") + kCoreLibrary;

std::vector<Case> DamagedCases() {
    std::vector<Case> c;
    auto add = [&](const char* what, std::vector<uint8_t> b) { c.push_back({what, std::move(b)}); };
    // Limits and lengths.
    add("object array of 2^31-1 elements",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(0x7FFFFFFF).hex("0E FF FF FF 7F"); }));
    // A million Int64 values need 8 000 000 bytes, but only the 9 zeros and the end byte follow,
    // so the length has to be checked against the input before space is taken for it.
    add("Int64 array of a million with 10 bytes left",
        Stream([](Bytes& b) { b.u8(0x0F).i32(1).i32(1000000).u8(9).hex("00 00 00 00 00 00 00 00 00"); }));
    add("member count 2^31-1", Stream([](Bytes& b) { b.lib(2).u8(5).i32(1).lps("C").i32(0x7FFFFFFF); }));
    add("negative member count", Stream([](Bytes& b) { b.lib(2).u8(5).i32(1).lps("C").i32(-1); }));
    add("negative array length", Stream([](Bytes& b) { b.u8(0x11).i32(1).i32(-1); }));
    // The length is written 7 bits to a byte, low bits first: four times FF and then 07 give 28 +
    // 3 set bits, 2^31-1.
    add("string length past the end", Stream([](Bytes& b) { b.u8(6).i32(1).hex("FF FF FF FF 07"); }));
    // Null runs.
    add("null run longer than the slots left",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(3).hex("0D 04"); }));
    add("null run crossing into the parent",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(2).hex("0A 0E 02 00 00 00"); }));
    // The run of 1 would fit the single slot; it is refused because a member takes the plain null
    // record 0A, while runs belong to arrays.
    add("null run in a member slot",
        Stream([](Bytes& b) { b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2).hex("0D 01"); }));
    add("null run of 0", Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(2).hex("0D 00 0A"); }));
    add("null run of -1", Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(2).hex("0E FF FF FF FF"); }));
    // References and ids.
    add("reference to an undefined id",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).hex("09 07 00 00 00"); }));
    add("reference to a library id",
        Stream([](Bytes& b) { b.lib(2).u8(0x10).i32(1).i32(1).hex("09 02 00 00 00"); }));
    add("reference to id 0", Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).hex("09 00 00 00 00"); }));
    add("reference to a negative id",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).hex("09 FE FF FF FF"); }));
    add("two objects with one id",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).hex("06 01 00 00 00 00"); }));
    // The header names 0 as the root as well, so the root would be found and only the id itself is
    // wrong.
    add("object id 0", Bytes().header(0).u8(6).i32(0).lps("x").end().b);
    add("root not in the file", Bytes().header(5).u8(6).i32(1).lps("x").end().b);
    add("string with a negative id at top level", Bytes().header(1).u8(6).i32(-1).lps("x").end().b);
    add("struct record at top level", Bytes().header(1).lib(2).intClass(-1, "S", {"x"}, 2).i32(0).end().b);
    add("metadata id unknown", Stream([](Bytes& b) { b.u8(1).i32(1).i32(9); }));
    // Record 3 borrows the layout of class 4, which is in the stream but comes after it; a layout
    // has to be seen before its first use.
    add("metadata id naming a later record", Stream([](Bytes& b) {
            b.lib(2).u8(0x10).i32(1).i32(2).u8(1).i32(3).i32(4).intClass(4, "C", {}, 2);
        }));
    add("metadata id naming a string",
        Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(2).u8(6).i32(2).lps("s").u8(1).i32(3).i32(2); }));
    add("library id not seen yet", Stream([](Bytes& b) { b.intClass(1, "C", {}, 2); }));
    // Library 3 appears only in the declared type of m, and the slot holds a null, so type info
    // must be checked without an object to trigger it.
    add("library id in a class type not seen yet", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("m").u8(4).lps("D").i32(3).i32(2).u8(0x0A);
        }));
    add("library id twice", Bytes().header().lib(2).lib(2).u8(6).i32(1).lps("x").end().b);
    add("library id 0", Bytes().header().lib(0).u8(6).i32(1).lps("x").end().b);
    add("duplicate member names", Stream([](Bytes& b) {
            b.lib(2).intClass(1, "C", {"m", "m"}, 2).i32(1).i32(2);
        }));
    // Record and type bytes.
    for (int t : {2, 3, 18, 19, 20, 21, 22, 23, 255})
        add("record type", Stream([t](Bytes& b) { b.u8(t).i32(1).lps("C").i32(0); }));
    for (int t : {8, 9, 10, 13, 14})
        add("slot record at top level", Stream([t](Bytes& b) { b.u8(t).i32(1); }));
    add("version 1.1", Bytes().u8(0).i32(1).i32(-1).i32(1).i32(1).u8(6).i32(1).lps("x").end().b);
    add("version 2.0", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).u8(6).i32(1).lps("x").end().b);
    add("first byte not 00", Bytes().u8(1).i32(1).i32(-1).i32(1).i32(0).end().b);
    add("a second header", Bytes().header().header().u8(6).i32(1).lps("x").end().b);
    add("no message end", Bytes().header().u8(6).i32(1).lps("x").b);
    add("empty input", {});
    for (int p : {0, 4, 17, 18, 19})
        add("primitive type in type info", Stream([p](Bytes& b) {
                b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("m").u8(0).u8(p).i32(2).i32(0);
            }));
    // The array length is 0, so the type byte is refused although no element would ever be read
    // with it.
    for (int p : {0, 4, 17, 18})
        add("primitive type of a primitive array", Stream([p](Bytes& b) { b.u8(0x0F).i32(1).i32(0).u8(p); }));
    add("primitive type of a typed value", Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).hex("08 11"); }));
    add("binary type 8",
        Stream([](Bytes& b) { b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("m").u8(8).i32(2); }));
    add("binary array type 6", Stream([](Bytes& b) { b.u8(7).i32(1).u8(6).i32(1).i32(0).u8(1); }));
    add("binary array with lower bounds",
        Stream([](Bytes& b) { b.u8(7).i32(1).u8(3).i32(1).i32(0).i32(0).u8(1); }));
    add("rank 0", Stream([](Bytes& b) { b.u8(7).i32(1).u8(2).i32(0).u8(1); }));
    add("rectangular with rank 1", Stream([](Bytes& b) { b.u8(7).i32(1).u8(2).i32(1).i32(0).u8(1); }));
    // 33 lengths of 1 multiply to a single element and one null fills it, so the rank is the only
    // thing wrong. The class library stops at 32 dimensions.
    add("rank 33", Stream([](Bytes& b) {
            b.u8(7).i32(1).u8(2).i32(33);
            for (int i = 0; i < 33; ++i) b.i32(1);
            b.u8(1).u8(0x0A);
        }));
    add("single with rank 2", Stream([](Bytes& b) { b.u8(7).i32(1).u8(0).i32(2).i32(0).i32(0).u8(1); }));
    // (2^31-1)^2 still fits 64 bits, but cut to 32 it is 1, which would slip under the limit. The
    // product has to be formed in a wide type and checked before storage is taken.
    add("rectangular array over the element limit", Stream([](Bytes& b) {
            b.u8(7).i32(1).u8(2).i32(2).i32(0x7FFFFFFF).i32(0x7FFFFFFF).u8(1).hex("0E FF FF FF 7F");
        }));
    // Values.
    add("DateTime beyond the maximum",
        Stream([](Bytes& b) { b.u8(0x0F).i32(1).i32(1).u8(13).hex("00 40 37 F4 75 28 CA 2B"); }));
    add("invalid decimal", Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1).u8(8).u8(5).lps("1e5"); }));
    // The length counts UTF-16 units. The 4 bytes are one character that needs 2 units, so an
    // array of 1 would end between them.
    add("char array cut inside a pair",
        Stream([](Bytes& b) { b.u8(0x0F).i32(1).i32(1).u8(3).hex("F0 9F 98 80"); }));
    // C0 80 is an overlong form of the zero character. The length of 2 is right, so only the
    // encoding is wrong.
    add("string not UTF-8", Stream([](Bytes& b) { b.u8(6).i32(1).hex("02 C0 80"); }));
    // Slot contents against slot types.
    add("class record in a String slot", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2).intClass(3, "D", {}, 2);
        }));
    // Array 3 comes after the reference to it, so the slot type can be compared with the target
    // only once the later record is known.
    add("reference from a String slot to an array", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("s").u8(1).i32(2).hex("09 03 00 00 00");
            b.u8(0x11).i32(3).i32(0);
        }));
    add("PrimitiveArray(Int32) slot referencing a byte array", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("a").u8(7).u8(8).i32(2).hex("09 03 00 00 00");
            b.u8(0x0F).i32(3).i32(2).u8(2).hex("01 02");
        }));
    add("StringArray slot referencing an object array", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("a").u8(6).i32(2).hex("09 03 00 00 00");
            b.u8(0x10).i32(3).i32(0);
        }));
    add("string record in an ObjectArray slot", Stream([](Bytes& b) {
            b.lib(2).u8(5).i32(1).lps("C").i32(1).lps("a").u8(5).i32(2).u8(6).i32(3).lps("x");
        }));
    return c;
}

// EXPECT rather than ASSERT lets the run go on to the other entries. The second parse, inside
// LoadsAnyway, repeats the refusal under smaller element limits.
TEST(NrbfHostile, DamagedStreamsAreErrors) {
    for (const auto& c : DamagedCases()) {
        auto g = Parse(c.bytes);
        EXPECT_FALSE(g) << c.what;
        if (!g) {
            EXPECT_EQ(g.code(), ErrorCode::invalid) << c.what;
            EXPECT_FALSE(g.message().empty()) << c.what;
        }
        EXPECT_FALSE(LoadsAnyway(c.bytes)) << c.what;
    }
}

TEST(NrbfHostile, UnsupportedRecordsSaySo) {
    struct Expect {
        int type;
        const char* words;
    };
    for (auto e : {Expect{2, "without member types"}, Expect{3, "without member types"},
                   Expect{21, "method call"}, Expect{22, "method call"}, Expect{40, "unknown record type"}}) {
        auto g = Parse(Stream([&](Bytes& b) { b.u8(e.type).i32(1).lps("C").i32(0); }));
        ASSERT_FALSE(g);
        EXPECT_NE(g.message().find(e.words), std::string::npos) << g.message();
    }
}

TEST(NrbfHostile, DeepNestingStopsAtTheDepthLimit) {
    // 100 000 inline structs, each the only member of the one before.
    Bytes b;
    b.header().lib(2);
    // Class S has one member s, of type S again. The records in the loop reuse this layout through
    // metadata id 1, 9 bytes a level, and take the ids -2 to -100000 to stay distinct.
    b.u8(5).i32(1).lps("S").i32(1).lps("s").u8(4).lps("S").i32(2).i32(2);
    for (int i = 2; i <= 100000; ++i) b.u8(1).i32(-i).i32(1);
    b.u8(0x0A).end();
    auto g = Parse(b.b);
    ASSERT_FALSE(g);
    EXPECT_NE(g.message().find("nested"), std::string::npos) << g.message();

    // Within the limit it loads.
    Bytes ok;
    ok.header().lib(2);
    ok.u8(5).i32(1).lps("S").i32(1).lps("s").u8(4).lps("S").i32(2).i32(2);
    for (int i = 2; i <= 40; ++i) ok.u8(1).i32(-i).i32(1);
    ok.u8(0x0A).end();
    EXPECT_TRUE(Parse(ok.b));
}

TEST(NrbfHostile, LimitsOnFileObjectsAndElements) {
    std::vector<uint8_t> huge(kMaxFileBytes + 1, 0);
    auto tooBig = Parse(huge);
    ASSERT_FALSE(tooBig);
    EXPECT_NE(tooBig.message().find("MiB"), std::string::npos);

    // A stream of 11 strings under a limit of 10 objects.
    auto strings = Stream([](Bytes& b) {
        // The array is object 1 and the strings take ids 2 to 11, so the stream holds 11 objects
        // and passes at exactly 11.
        b.u8(0x11).i32(1).i32(10);
        for (int i = 0; i < 10; ++i) b.u8(6).i32(i + 2).lps("s");
    });
    Limits few;
    few.maxObjects = 10;
    EXPECT_FALSE(Parse(strings, few));
    few.maxObjects = 11;
    EXPECT_TRUE(Parse(strings, few));

    // Null runs cost no bytes per element, so the element limits hold them.
    auto runs = Stream([](Bytes& b) { b.u8(0x10).i32(1).i32(1000).hex("0E E8 03 00 00"); });
    Limits small;
    small.maxArrayElements = 999;
    EXPECT_FALSE(Parse(runs, small));
    small.maxArrayElements = 1000;
    EXPECT_TRUE(Parse(runs, small));
    auto many = Stream([](Bytes& b) {
        b.u8(0x10).i32(1).i32(3);
        // The outer array counts too: 3 + 3 x 600 = 1803. With 600 each, the arrays stay under the
        // 1000 still set per array, so the total alone decides.
        for (int i = 0; i < 3; ++i) b.u8(0x10).i32(i + 2).i32(600).hex("0E 58 02 00 00");
    });
    small.maxTotalElements = 1500;
    EXPECT_FALSE(Parse(many, small)) << "1803 elements in all";
    small.maxTotalElements = 1803;
    EXPECT_TRUE(Parse(many, small));

    // Values held in memory: 3 members each for 4 objects.
    auto members = Stream([](Bytes& b) {
        // The array's 3 elements are held values as well: 3 + 3 objects x 3 members = 12, so 11
        // fails and 12 passes.
        b.lib(2).u8(0x10).i32(1).i32(3);
        b.intClass(2, "C", {"x", "y", "z"}, 2).i32(1).i32(2).i32(3);
        for (int i = 3; i <= 4; ++i) b.u8(1).i32(i).i32(2).i32(1).i32(2).i32(3);
    });
    Limits slots;
    slots.maxSlots = 11;
    EXPECT_FALSE(Parse(members, slots)) << "12 values";
    slots.maxSlots = 12;
    EXPECT_TRUE(Parse(members, slots));
}

}  // namespace
}  // namespace fh::nrbf::testing
