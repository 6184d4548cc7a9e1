/*
 * Supplies what the codec tests share: record types whose Fields methods pass each stored member
 * to a visitor under its stream name, a builder that appends raw stream bytes, and helpers for
 * fixtures and cleanup. A test either writes a graph of these records and reads it back, or
 * assembles bytes by hand and checks how the reader takes them. The builder checks nothing, so it
 * can also produce damaged streams. Graphs with cycles have to be unlinked by the test that made
 * or loaded them, because their nodes keep one another alive.
 */
#pragma once
// Small records for the codec's tests, declared as the sample streams' classes were, and file helpers.

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "records/nrbf/nrbf.h"
#include "records/record.h"

namespace fh::nrbf::testing {

// The initial values of a and f are deliberately not zero or null: a test can then tell whether a
// member absent from the stream was zeroed or kept what the constructor set.
struct Sample {
    static constexpr const char* kClass = "Sample";
    int a = 7;
    int64_t b = 0;
    float c = 0;
    bool d = false;
    Str e;
    Str f = "set by the constructor";
    DateTime g;
    template <class F>
    void Fields(F&& fn) {
        fn("a", a);
        fn("b", b);
        fn("c", c);
        fn("d", d);
        fn("e", e);
        fn("f", f);
        fn("g", g);
    }
};

// A node can reach others through next and through more, which is enough for chains, cycles,
// shared nodes and shared lists.
struct Node {
    static constexpr const char* kClass = "Node";
    Str name;
    Ref<Node> next;
    List<Ref<Node>> more;
    template <class F>
    void Fields(F&& fn) {
        fn("name", name);
        fn("next", next);
        fn("more", more);
    }
};

// A file that cannot be opened gives an empty vector instead of an error, so a wrong name shows up
// later as a failed read.
inline std::vector<uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/tests/records/fixtures/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> SampleNames() {
    return {"sample-fields.bin",           "sample-cycle.bin",
            "sample-list-string.bin",      "sample-dictionary.bin",
            "sample-dictionary-empty.bin", "sample-dictionary-grown.bin",
            "sample-playerdata-new.bin",   "sample-playerdata-used.bin"};
}

// Digits are paired in order and everything else is skipped, so spaces are only for the eye: "0E
// 2E" and "0E2E" both give 0x0E, 0x2E. A single digit left at the end is dropped.
inline std::vector<uint8_t> Hex(const std::string& s) {
    std::vector<uint8_t> out;
    int hi = -1;
    for (char ch : s) {
        int v = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                         : -1;
        if (v < 0) continue;
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

// Builds hand-made streams.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Writes the low four bytes, lowest first: 310 = 0x136 becomes 36 01 00 00 and -4 becomes FC
    // FF FF FF. The conversion to unsigned makes the shift well defined for negative values.
    Bytes& i32(int64_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        return *this;
    }
    // The prefix counts bytes, not characters, so text outside ASCII gets a length greater than
    // its character count.
    Bytes& lps(const std::string& s) {
        WriteLength(b, static_cast<uint32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& hex(const std::string& s) {
        auto h = Hex(s);
        b.insert(b.end(), h.begin(), h.end());
        return *this;
    }
    Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& lib(int32_t id, const std::string& name = "Demo") { return u8(0x0C).i32(id).lps(name); }
    Bytes& end() { return u8(0x0B); }
    // ClassWithMembersAndTypes with Int32 members only.
    Bytes& intClass(int32_t id, const std::string& name, const std::vector<std::string>& members,
                    int32_t library) {
        u8(5).i32(id).lps(name).i32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) lps(m);
        // The order is fixed by the format: all member names, then one kind byte for each member
        // (0 for primitive), then one type code for each (8 for Int32), and the library id last.
        for (size_t i = 0; i < members.size(); ++i) u8(0);
        for (size_t i = 0; i < members.size(); ++i) u8(8);
        return i32(library);
    }
};

// A Sample with only `b` (5) and an unknown `zz` (77), in a library of another name.
inline std::vector<uint8_t> SampleWithMissingMembers() {
    Bytes b;
    b.header().lib(2, "Another, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null");
    b.u8(5).i32(1).lps("Sample").i32(2).lps("zz").lps("b").u8(0).u8(0).u8(8).u8(9).i32(2);
    // zz is an Int32 and takes one i32 call. b is an Int64, so 5 is its low half and 0 its high
    // half.
    return b.i32(77).i32(5).i32(0).end().b;
}

// The worked example of a two-node cycle with an inline struct and a shared string.
struct Pt {
    static constexpr const char* kClass = "Demo.Pt";
    // Marks the type as a value stored inline in its owner, which is why DemoNode holds a Pt
    // directly and not through a Ref.
    static constexpr bool kStruct = true;
    int X = 0;
    int Y = 0;
    template <class F>
    void Fields(F&& f) {
        f("X", X);
        f("Y", Y);
    }
};

struct DemoNode {
    static constexpr const char* kClass = "Demo.Node";
    int Id = 0;
    Str Name;
    Pt Pos;
    Ref<DemoNode> Next;
    template <class F>
    void Fields(F&& f) {
        f("Id", Id);
        f("Name", Name);
        f("Pos", Pos);
        f("Next", Next);
    }
};

// Cuts every link of a node graph so that cycles are freed (the leak checker of the sanitizer build).
template <class N>
void Unlink(const Ref<N>& root) {
    // An explicit stack replaces recursion, so a long chain cannot exhaust the call stack. A node
    // reached a second time has no links left and adds nothing, which ends the loop on cycles.
    std::vector<Ref<N>> stack{root};
    while (!stack.empty()) {
        auto n = std::move(stack.back());
        stack.pop_back();
        if (!n) continue;
        // One function serves both naming styles: types with a member more are unlinked through
        // more and next, others through Next.
        if constexpr (requires { n->more; }) {
            if (n->more) {
                auto more = std::exchange(n->more, nullptr);
                for (auto& m : *more) stack.push_back(std::move(m));
            }
            if (n->next) stack.push_back(std::exchange(n->next, nullptr));
        } else {
            if (n->Next) stack.push_back(std::exchange(n->Next, nullptr));
        }
    }
}

// The text is part of the worked example, where its length prefix is 3B, or 59 bytes; changing a
// character breaks the byte comparison.
inline constexpr const char* kDemoLibrary = "Demo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Node 1 holds string 3 and struct -4 in place and points ahead to node 5. Node 5 reuses the class
// description of node 1, refers back to string 3, holds struct -7 with the description of -4, and
// closes the cycle with a reference to 1.
inline std::vector<uint8_t> WorkedExample() {
    return Hex(
        "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00"
        "00 0C 02 00 00 00 3B 44 65 6D 6F 2C 20 56 65 72"
        "73 69 6F 6E 3D 31 2E 30 2E 30 2E 30 2C 20 43 75"
        "6C 74 75 72 65 3D 6E 65 75 74 72 61 6C 2C 20 50"
        "75 62 6C 69 63 4B 65 79 54 6F 6B 65 6E 3D 6E 75"
        "6C 6C 05 01 00 00 00 09 44 65 6D 6F 2E 4E 6F 64"
        "65 04 00 00 00 02 49 64 04 4E 61 6D 65 03 50 6F"
        "73 04 4E 65 78 74 00 01 04 04 08 07 44 65 6D 6F"
        "2E 50 74 02 00 00 00 09 44 65 6D 6F 2E 4E 6F 64"
        "65 02 00 00 00 02 00 00 00 01 00 00 00 06 03 00"
        "00 00 01 61 05 FC FF FF FF 07 44 65 6D 6F 2E 50"
        "74 02 00 00 00 01 58 01 59 00 00 08 08 02 00 00"
        "00 01 00 00 00 02 00 00 00 09 05 00 00 00 01 05"
        "00 00 00 01 00 00 00 02 00 00 00 09 03 00 00 00"
        "01 F9 FF FF FF FC FF FF FF 03 00 00 00 04 00 00"
        "00 09 01 00 00 00 0B");
}

}  // namespace fh::nrbf::testing
