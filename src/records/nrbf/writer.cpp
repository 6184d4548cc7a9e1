#include "records/nrbf/write.h"

#include <mutex>
#include <unordered_map>

namespace fh::nrbf {

namespace {

// Descriptions are static, made once each; equal keys (one comparer class for dictionaries of different
// value types) get one number, so a writer finds earlier metadata by indexing, not by hashing the key.
uint32_t KeySlot(const std::string& key) {
    static std::mutex m;
    static std::unordered_map<std::string, uint32_t> slots;
    std::lock_guard lock(m);
    return slots.try_emplace(key, static_cast<uint32_t>(slots.size())).first->second;
}

}  // namespace

ClassDesc MakeDesc(std::string name, bool game, std::vector<std::string> members,
                   std::vector<TypeInfo> types) {
    ClassDesc d;
    d.key = name + (game ? "\x01g" : "\x01s");
    for (const auto& m : members) d.key += "\x01" + m;
    d.name = std::move(name);
    d.game = game;
    d.members = std::move(members);
    d.types = std::move(types);
    d.slot = KeySlot(d.key);
    return d;
}

namespace {
// The tables of the last stream written on this thread: the game writes the same files again and again,
// so the next one reuses their memory instead of fresh pages.
struct Spare {
    FlatMap<const void*, int32_t> ids;
    std::vector<Writer::Pending> queue;
    ByteOut out;
    bool inUse = false;
};
thread_local Spare gSpare;
}  // namespace

Writer::Writer(std::string library) : libraryName_(std::move(library)) {
    if (!gSpare.inUse) {
        gSpare.inUse = true;
        usingSpare_ = true;
        std::swap(ids_, gSpare.ids);
        queue_.swap(gSpare.queue);
        out_.Swap(gSpare.out);
    }
    // Header: root 1, no call headers, version 1.0.
    PutU8(out_, 0x00);
    PutI32(out_, 1);
    PutI32(out_, -1);
    PutI32(out_, 1);
    PutI32(out_, 0);
}

Writer::~Writer() {
    if (!usingSpare_) return;
    ids_.Clear();
    std::swap(ids_, gSpare.ids);
    queue_.clear();
    queue_.swap(gSpare.queue);
    out_.Clear();
    out_.Swap(gSpare.out);
    gSpare.inUse = false;
}

int32_t Writer::RequestStruct() {
    int32_t id = -counter_;
    ++counter_;
    prev_ = nullptr;  // a struct is never the previous object
    return id;
}

int32_t Writer::GameLibrary() {
    if (gameLibrary_ == 0) {
        gameLibrary_ = Request(&gameLibrary_).id;
        PutU8(out_, 0x0C);
        PutI32(out_, gameLibrary_);
        WriteLps(out_, libraryName_);
    }
    return gameLibrary_;
}

void Writer::FirstClass(int32_t id, const ClassDesc& d) {
    bool needsLibrary = d.game;
    for (const auto& t : d.types) needsLibrary |= t.type == BinType::Class;
    if (needsLibrary) GameLibrary();
    PutU8(out_, d.game ? 0x05 : 0x04);
    PutI32(out_, id);
    WriteName(out_, d.name);
    PutI32(out_, static_cast<int32_t>(d.members.size()));
    for (const auto& m : d.members) WriteName(out_, m);
    for (const auto& t : d.types) PutType(t);
    for (const auto& t : d.types) PutTypeInfo(t);
    if (d.game) PutI32(out_, gameLibrary_);
    if (metadata_.size() <= d.slot) metadata_.resize(d.slot + 1, 0);
    metadata_[d.slot] = id;
}

void Writer::PutType(const TypeInfo& t) {
    PutU8(out_, static_cast<uint8_t>(t.type));
}

void Writer::PutTypeInfo(const TypeInfo& t) {
    switch (t.type) {
        case BinType::Primitive:
        case BinType::PrimitiveArray:
            PutU8(out_, static_cast<uint8_t>(t.prim));
            break;
        case BinType::SystemClass:
            WriteName(out_, t.className);
            break;
        case BinType::Class:
            WriteName(out_, t.className);
            PutI32(out_, t.library == kGameLibraryRef ? GameLibrary() : t.library);
            break;
        default:
            break;
    }
}

void Writer::PutNulls(int64_t n) {
    if (n <= 0) return;
    if (n == 1) {
        PutU8(out_, 0x0A);
    } else if (n < 256) {
        PutU8(out_, 0x0D);
        PutU8(out_, static_cast<uint8_t>(n));
    } else {
        PutU8(out_, 0x0E);
        PutI32(out_, static_cast<int32_t>(n));
    }
}

}  // namespace fh::nrbf
