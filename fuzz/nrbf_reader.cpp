// Feeds arbitrary bytes to the saved-file reader and binds the result as the game's profile and as the
// codec's small test shapes; every input must end in a value or an error value. The one-pass reader reads
// each input too: it must decline whatever the general reader refuses, and what both read must write the
// same bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "records/nrbf/nrbf.h"
#include "records/player_data.h"

namespace {

struct FuzzNode {
    static constexpr const char* kClass = "Node";
    fh::Str name;
    fh::Ref<FuzzNode> next;
    fh::List<fh::Ref<FuzzNode>> more;
    template <class F>
    void Fields(F&& f) {
        f("name", name);
        f("next", next);
        f("more", more);
    }
};

// Cycles are legal input: break them so the fuzzer's leak check sees none.
void Unlink(const fh::Ref<FuzzNode>& root) {
    std::vector<fh::Ref<FuzzNode>> stack{root};
    while (!stack.empty()) {
        auto n = std::move(stack.back());
        stack.pop_back();
        if (!n) continue;
        if (n->next) stack.push_back(std::exchange(n->next, nullptr));
        if (n->more) {
            auto more = std::exchange(n->more, nullptr);
            for (auto& m : *more) stack.push_back(std::move(m));
        }
    }
}

// Both readers on one input as root kind H.
template <class H>
void BothReaders(std::span<const uint8_t> in, const fh::Result<fh::nrbf::Graph>& g) {
    H fast{};
    bool took = fh::nrbf::Decoder(in).Run(fast);
    fh::Result<H> slow = g ? fh::nrbf::Binder(*g).Root<H>() : fh::Result<H>(g.error());
    if (took && (!slow || fh::nrbf::WriteRoot(fast) != fh::nrbf::WriteRoot(*slow))) __builtin_trap();
    if (!took && fast) __builtin_trap();
    if constexpr (std::is_same_v<H, fh::Ref<FuzzNode>>) {
        if (fast) Unlink(fast);
        if (slow) Unlink(*slow);
    }
    if constexpr (std::is_same_v<H, fh::Ref<fh::PlayerData>>) {
        if (slow) {
            // What loads must write again and read back.
            auto again = fh::nrbf::Write(*slow);
            if (!fh::nrbf::Read<fh::PlayerData>(again)) __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> in(data, size);
    auto g = fh::nrbf::Parse(in);
    BothReaders<fh::Ref<fh::PlayerData>>(in, g);
    BothReaders<fh::Ref<FuzzNode>>(in, g);
    BothReaders<fh::Dict<int, int>>(in, g);
    BothReaders<fh::List<fh::Str>>(in, g);
    return 0;
}
