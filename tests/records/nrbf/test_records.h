#pragma once
// Small records for the codec's tests, declared as the sample streams' classes were, and file helpers.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/nrbf/nrbf.h"
#include "records/record.h"

namespace fh::nrbf::testing {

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

inline std::vector<uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(FH_SOURCE_DIR) + "/tests/records/fixtures/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> SampleNames() {
    return {"sample-fields.bin",           "sample-cycle.bin",
            "sample-list-string.bin",      "sample-dictionary.bin",
            "sample-dictionary-empty.bin", "sample-playerdata-new.bin",
            "sample-playerdata-used.bin"};
}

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

}  // namespace fh::nrbf::testing
