// Feeds arbitrary bytes to the saved-file reader and binds the result as the game's profile and as the
// codec's small test shapes; every input must end in a value or an error value.

#include <cstddef>
#include <cstdint>
#include <span>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto g = fh::nrbf::Parse(std::span<const uint8_t>(data, size));
    if (!g) return 0;
    if (auto p = fh::nrbf::Binder(*g).Root<fh::Ref<fh::PlayerData>>(); p) {
        // What loads must write again and read back.
        auto again = fh::nrbf::Write(*p);
        if (!fh::nrbf::Read<fh::PlayerData>(again)) __builtin_trap();
    }
    if (auto n = fh::nrbf::Binder(*g).Root<fh::Ref<FuzzNode>>(); n) Unlink(*n);
    (void)fh::nrbf::Binder(*g).Root<fh::Dict<int, int>>();
    (void)fh::nrbf::Binder(*g).Root<fh::List<fh::Str>>();
    return 0;
}
