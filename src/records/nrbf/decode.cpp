/*
 * This is the non-template part of the one-pass reader: it lends out the lookup tables, reads
 * strings and library records, matches class records against expected member lists and clears a
 * failed load. The templates in decode.h call these functions as they walk the stream, all sharing
 * one read position that is not rewound. A false or null return therefore ends the attempt: it
 * travels up to Run, which calls Drop before it empties the root handle.
 */
#include "records/nrbf/decode.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/utf8.h"

namespace fh::nrbf {

Members MakeMembers(std::string name, bool game, std::vector<std::string> names,
                    std::vector<TypeInfo> types) {
    Members m;
    m.sound = ValidUtf8(name);
    // The views in seen point into names, so this check comes before names is moved. A list that
    // is not sound is never matched in Class.
    std::unordered_set<std::string_view> seen;
    for (const auto& n : names) m.sound = m.sound && ValidUtf8(n) && seen.insert(n).second;
    for (const auto& t : types) m.sound = m.sound && ValidUtf8(t.className);
    m.name = std::move(name);
    m.game = game;
    m.names = std::move(names);
    m.types = std::move(types);
    return m;
}

// The tables of the last load on this thread, so that the next one reuses their memory.
Decoder::Tables& Decoder::Spare() {
    thread_local Tables t;
    return t;
}

// An id above the stream's byte count is declined by NewEntry, which bounds index_: a 1000-byte
// stream can use ids up to 1000.
Decoder::Decoder(std::span<const uint8_t> data)
    : p_(data.data()), end_(data.data() + data.size()), maxId_(data.size()) {
    Tables& s = Spare();
    // A second decoder alive on the same thread finds inUse set and keeps its own tables.
    if (!s.inUse) {
        s.inUse = true;
        usingSpare_ = true;
        index_.swap(s.index);
        entries_.swap(s.entries);
        std::swap(meta_, s.meta);
        libraries_.swap(s.libraries);
    }
}

Decoder::~Decoder() {
    // Zeroes just the ids that were used, so the index goes back with no stale entries and without
    // a full sweep. The ids are stored in entries_, so this must precede the clear.
    for (const Entry& e : entries_) index_[static_cast<size_t>(e.id)] = 0;
    entries_.clear();
    if (!usingSpare_) return;
    meta_.Clear();
    libraries_.clear();
    Tables& s = Spare();
    index_.swap(s.index);
    entries_.swap(s.entries);
    std::swap(meta_, s.meta);
    libraries_.swap(s.libraries);
    s.inUse = false;
}

bool Decoder::Lps(std::string_view& s) {
    uint32_t n = 0;
    for (int i = 0;; ++i) {
        uint8_t b;
        // Seven bits a byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. The fifth byte may
        // add three bits, so a length stays below 2^31.
        if (!U8(b) || (i == 4 && b > 0x07)) return false;
        n |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (b < 0x80) break;
    }
    const uint8_t* q;
    if (!Take(n, q)) return false;
    s = std::string_view(reinterpret_cast<const char*>(q), n);
    return true;
}

bool Decoder::Library() {
    int32_t id;
    std::string_view name;
    if (!I32(id) || !Lps(name) || id <= 0 || !ValidUtf8(name)) return false;
    if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end()) return false;
    libraries_.push_back(id);
    return true;
}

bool Decoder::HeadAfterLibraries(uint8_t& b) {
    for (;;) {
        if (!U8(b)) return false;
        if (b != kLibrary) return true;
        if (!Library()) return false;
    }
}

bool Decoder::LibraryKnown(int32_t id) {
    // knownLibrary_ starts at 0, so without the second test an id of 0 would pass as declared.
    if (id == knownLibrary_ && id != 0) return true;
    if (std::find(libraries_.begin(), libraries_.end(), id) == libraries_.end()) return false;
    knownLibrary_ = id;
    return true;
}

bool Decoder::Type(const TypeInfo& t) {
    uint8_t b;
    return U8(b) && b == static_cast<uint8_t>(t.type) && Info(t);
}

bool Decoder::Info(const TypeInfo& t) {
    uint8_t b;
    std::string_view name;
    int32_t library;
    switch (t.type) {
        case BinType::Primitive:
        case BinType::PrimitiveArray:
            return U8(b) && b == static_cast<uint8_t>(t.prim);
        case BinType::SystemClass:
            return Lps(name) && name == t.className;
        case BinType::Class:
            return Lps(name) && name == t.className && I32(library) && LibraryKnown(library);
        default:
            return true;
    }
}

bool Decoder::MatchMembers(const Members& m) {
    for (const auto& want : m.names) {
        std::string_view name;
        if (!Lps(name) || name != want) return false;
    }
    // The record stores all names, then all type bytes, then the extra type details, hence three
    // separate loops.
    for (const auto& t : m.types) {
        uint8_t b;
        if (!U8(b) || b != static_cast<uint8_t>(t.type)) return false;
    }
    for (const auto& t : m.types)
        if (!Info(t)) return false;
    int32_t library;
    return !m.game || (I32(library) && LibraryKnown(library));
}

const Members* Decoder::Class(uint8_t record, int32_t id, std::initializer_list<const Members*> candidates) {
    const Members* m = nullptr;
    if (record == kClassWithId) {
        int32_t meta;
        if (!I32(meta)) return nullptr;
        if (meta != lastMetaId_ || !lastMeta_) {
            const Members* const* known = meta_.Find(meta);
            if (!known) return nullptr;
            lastMetaId_ = meta;
            lastMeta_ = *known;
        }
        for (const Members* c : candidates)
            if (c == lastMeta_) m = c;
        if (!m) return nullptr;
    } else {
        std::string_view name;
        int32_t count;
        if (!Lps(name) || !I32(count)) return nullptr;
        // A negative count becomes a huge size_t and matches no list. For a dictionary the count,
        // 3 or 4, picks the candidate.
        for (const Members* c : candidates)
            if (c->sound &&
                record == (c->game ? kClassWithMembersAndTypes : kSystemClassWithMembersAndTypes) &&
                name == c->name && static_cast<size_t>(count) == c->names.size())
                m = c;
        if (!m || !MatchMembers(*m)) return nullptr;
        meta_.Set(id, m);  // a repeated struct id: the latest counts
        lastMetaId_ = id;
        lastMeta_ = m;
    }
    return Slots(static_cast<int64_t>(m->names.size())) ? m : nullptr;
}

bool Decoder::NullRun(uint8_t b, int64_t& n) {
    if (b == kNull256) {
        uint8_t c;
        if (!U8(c)) return false;
        n = c;
    } else {
        int32_t c;
        if (!I32(c)) return false;
        n = c;
    }
    // A negative run would move the array loop in Array backwards.
    return n > 0;
}

bool Decoder::NewString(Str& out, bool stable) {
    int32_t id;
    std::string_view s;
    if (!I32(id) || id <= 0 || !Lps(s) || !ValidUtf8(s) || !Object() || EntryOf(id) != kNone) return false;
    out = Str(std::shared_ptr<const std::string>(
        std::allocate_shared<std::string>(ArenaAllocator<std::string>(arena_), s)));
    // No fill is given: the string is already complete, so it does not count as pending.
    Entry* e = NewEntry(id, Tag<Str>(), nullptr);
    if (!e) return false;
    if (stable)
        e->holder = &out;
    else
        e->keep = std::const_pointer_cast<std::string>(out.ptr());
    return true;
}

// Objects made so far may form cycles. The first handle to each sits in an object met before it, so
// clearing from the last one back reaches every object while it is still held.
void Decoder::Drop() {
    // Item-array and pairs entries share their owner's object but set no clear, so the owner's
    // entry does the clearing.
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].clear && entries_[i].object) entries_[i].clear(entries_[i].object);
}

}  // namespace fh::nrbf
