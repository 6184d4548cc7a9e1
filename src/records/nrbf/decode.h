#pragma once
// The one-pass reader for streams of the shape the game's writer makes (write.h): the root first, every
// other object after the first reference to it, strings inline the first time, each class's members as
// its record declares them. It reads straight into the records, with no model in between: an object is
// made at its first reference (as the binder makes it) and filled when its record comes, and a class's
// member list is compared with the record's field list once per stream.
//
// A stream of any other shape, and any fault, it declines: the caller then reads the stream with Parse and
// the Binder, which take every sound shape and give the exact error. So it never accepts what they refuse,
// and where both accept, the records are the same.

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/nrbf/arena.h"
#include "records/nrbf/bind.h"
#include "records/nrbf/config.h"
#include "records/nrbf/flat_map.h"
#include "records/nrbf/types.h"

namespace fh::nrbf {

// A class's member list as the writer describes it, which a stream's class record must repeat exactly.
struct Members {
    std::string name;
    bool game = true;  // record 5, in a library; otherwise record 4 (core library)
    std::vector<std::string> names;
    std::vector<TypeInfo> types;
    bool sound = false;  // names valid UTF-8 and unique, as the general reader demands of a stream
};

Members MakeMembers(std::string name, bool game, std::vector<std::string> names, std::vector<TypeInfo> types);

class Decoder {
  public:
    explicit Decoder(std::span<const uint8_t> data);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Reads the stream into out. False when it declines: then out is empty and nothing made is kept.
    template <class H>
    bool Run(H& out) {
        if (Stream(out)) return true;
        Drop();
        out = H{};
        return false;
    }

  private:
    static constexpr uint32_t kNone = ~uint32_t(0);

    using Fill = bool (*)(Decoder&, uint32_t entry, uint8_t record);
    // An object with a positive id: made at its first reference, filled when its record comes.
    struct Entry {
        const void* tag = nullptr;     // what it is bound as
        void* object = nullptr;        // what its record fills
        const void* holder = nullptr;  // the handle that took it first, copied for later references
        std::shared_ptr<void> keep;    // instead of holder when that handle moves (dictionary keys, values)
        Fill fill = nullptr;           // null once its record came
        void (*clear)(void*) = nullptr;
        int32_t id = 0;
        int32_t n = 0;  // a list's size for its array; a dictionary's change count for its pairs
    };
    template <class E>
    struct ItemsOf {};
    template <class K, class V>
    struct PairsOf {};
    template <class K>
    struct ComparerOf {};

    template <class T>
    static const void* Tag() {
        static const char tag = 0;
        return &tag;
    }

    // Reading. Each read checks the bytes left; a failed one declines.
    size_t Left() const { return static_cast<size_t>(end_ - p_); }
    bool Take(size_t n, const uint8_t*& q) {
        if (Left() < n) return false;
        q = p_;
        p_ += n;
        return true;
    }
    bool U8(uint8_t& v) {
        if (p_ == end_) return false;
        v = *p_++;
        return true;
    }
    bool I32(int32_t& v) {
        const uint8_t* q;
        if (!Take(4, q)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(GetLE(q, 4)));
        return true;
    }
    bool Lps(std::string_view& s);
    bool Library();
    bool LibraryKnown(int32_t id);
    // The record byte of a slot, past any library records before it.
    [[gnu::always_inline]] bool Head(uint8_t& b) {
        if (p_ != end_ && *p_ != kLibrary) [[likely]] {
            b = *p_++;
            return true;
        }
        return HeadAfterLibraries(b);
    }
    bool HeadAfterLibraries(uint8_t& b);
    // The type byte and additional info of an array's elements.
    bool Type(const TypeInfo& t);
    bool Info(const TypeInfo& t);
    // The rest of a class record after its id: the metadata it names (record 1) or its own member list,
    // which must be one of the candidates. Counts its slots.
    const Members* Class(uint8_t record, int32_t id, std::initializer_list<const Members*> candidates);
    bool MatchMembers(const Members& m);
    bool Object() { return ++objects_ <= kMaxObjects; }
    bool Slots(int64_t n) {
        slots_ += n;
        return slots_ <= kMaxSlots;
    }
    bool Elements(int64_t n) {
        if (n > kMaxArrayElements) return false;
        elements_ += n;
        return elements_ <= kMaxTotalElements;
    }
    // A null run's count after its record byte.
    bool NullRun(uint8_t b, int64_t& n);

    uint32_t EntryOf(int32_t id) const {
        return static_cast<size_t>(id) < index_.size() ? index_[static_cast<size_t>(id)] - 1 : kNone;
    }
    // A new entry for id, or null when the id is beyond what the writer gives.
    Entry* NewEntry(int32_t id, const void* tag, Fill fill) {
        size_t i = static_cast<size_t>(id);
        if (i > maxId_) return nullptr;
        if (i >= index_.size()) [[unlikely]]
            index_.resize(std::min(std::max(i + 1, index_.size() * 2), maxId_ + 1), 0);
        index_[i] = static_cast<uint32_t>(entries_.size() + 1);
        if (fill) ++pending_;
        Entry& e = entries_.emplace_back();
        e.tag = tag;
        e.fill = fill;
        e.id = id;
        return &e;
    }
    void Drop();

    template <class H>
    bool Stream(H& out) {
        if constexpr (std::endian::native != std::endian::little) return false;
        uint8_t b;
        int32_t root, headerId, major, minor;
        if (!U8(b) || b != 0 || !I32(root) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0 || root <= 0 || !Refer(root, out, true)) return false;
        for (;;) {
            if (!U8(b)) return false;
            if (b == kMessageEnd) return pending_ == 0;  // what follows is not part of the stream
            if (b == kLibrary) {
                if (!Library()) return false;
                continue;
            }
            int32_t id;
            if (!I32(id) || id <= 0 || !Object()) return false;
            uint32_t e = EntryOf(id);
            if (e == kNone || !entries_[e].fill) return false;  // never referenced, or there already
            Fill f = std::exchange(entries_[e].fill, nullptr);
            --pending_;
            if (!f(*this, e, b)) return false;
        }
    }

    // A handle to the object of an entry, as another slot takes it.
    template <class H>
    static void Share(const Entry& e, H& out) {
        if (e.holder) {
            out = *static_cast<const H*>(e.holder);
        } else if constexpr (std::is_same_v<H, Str>) {
            out = Str(std::static_pointer_cast<const std::string>(e.keep));
        } else if constexpr (is_list<H>::value || is_arr<H>::value) {
            out = H(std::static_pointer_cast<std::vector<typename H::value_type>>(e.keep));
        } else {
            out = std::static_pointer_cast<typename H::element_type>(e.keep);
        }
    }

    template <class T>
    static void ClearRecord(void* p) {
        ZeroFields(*static_cast<T*>(p));
    }
    template <class T>
    static void ClearVector(void* p) {
        static_cast<T*>(p)->clear();
    }
    template <class T>
    static void ClearDict(void* p) {
        static_cast<T*>(p)->Clear();
    }

    // A reference to a record, list, array or dictionary: the object made at its first reference.
    template <class H>
    bool Refer(int32_t id, H& out, bool stable) {
        uint32_t at = EntryOf(id);
        if (at != kNone) {
            if (entries_[at].tag != Tag<H>()) return false;  // bound as two different kinds
            Share(entries_[at], out);
            return true;
        }
        if constexpr (kIsRecordRef<H>) {
            using R = typename H::element_type;
            Entry* e = NewEntry(id, Tag<H>(), &FillRecord<R>);
            if (!e) return false;
            out = detail::MakeLoaded<R>(arena_);
            e->clear = &ClearRecord<R>;
            Hold(*e, out, stable);
        } else if constexpr (is_list<H>::value || is_arr<H>::value) {
            using V = std::vector<typename H::value_type>;
            Entry* e;
            if constexpr (is_list<H>::value)
                e = NewEntry(id, Tag<H>(), &FillList<typename H::value_type>);
            else
                e = NewEntry(id, Tag<H>(), &FillArr<typename H::value_type>);
            if (!e) return false;
            out = H(detail::MakeLoaded<V>(arena_));
            e->clear = &ClearVector<V>;
            Hold(*e, out, stable);
        } else {
            static_assert(is_dict<H>::value, "not a stored object kind");
            using D = typename H::element_type;
            Entry* e = NewEntry(id, Tag<H>(), &FillDict<typename D::key_type, typename D::mapped_type>);
            if (!e) return false;
            out = detail::MakeLoaded<D>(arena_);
            e->clear = &ClearDict<D>;
            Hold(*e, out, stable);
        }
        return true;
    }

    template <class H>
    static void Hold(Entry& e, H& out, bool stable) {
        e.object = out.get();
        if (stable)
            e.holder = &out;
        else
            e.keep = out;
    }

    // A string's record after its type byte.
    bool NewString(Str& out, bool stable);
    // A reference to a string read before.
    bool EarlierString(int32_t id, Str& out) {
        uint32_t at = EntryOf(id);
        if (at == kNone || entries_[at].tag != Tag<Str>()) return false;
        Share(entries_[at], out);
        return true;
    }

    template <class R>
    static const Members& RecordMembers() {
        static const Members m = [] {
            std::vector<std::string> names;
            std::vector<TypeInfo> types;
            R r;
            r.Fields([&](const char* name, auto& f) {
                names.emplace_back(name);
                types.push_back(Describe<std::remove_cvref_t<decltype(f)>>());
            });
            return MakeMembers(R::kClass, true, std::move(names), std::move(types));
        }();
        return m;
    }
    template <class E>
    static const Members& ListMembers() {
        static const Members m = MakeMembers(FullName<List<E>>(), false, {"_items", "_size", "_version"},
                                             {ArrayType<E>(), Describe<int32_t>(), Describe<int32_t>()});
        return m;
    }
    template <class K, class V>
    static std::string PairName() {
        return std::string(kPairPrefix) + "[[" + QualifiedName<K>() + "],[" + QualifiedName<V>() + "]]";
    }
    template <class K>
    static const Members& ComparerMembers() {
        static const Members m =
            MakeMembers(std::string(kComparerPrefix) + "[[" + QualifiedName<K>() + "]]", false, {}, {});
        return m;
    }
    // A dictionary that never held an entry has no pairs member.
    template <class K, class V>
    static const Members& DictMembers(bool pairs) {
        static const Members empty = MakeMembers(
            FullName<Dict<K, V>>(), true, {"Version", "Comparer", "HashSize"},
            {Describe<int32_t>(), ClassType(ComparerMembers<K>().name, false), Describe<int32_t>()});
        static const Members full =
            MakeMembers(FullName<Dict<K, V>>(), true, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                        {Describe<int32_t>(), ClassType(ComparerMembers<K>().name, false),
                         Describe<int32_t>(), ClassType(PairName<K, V>() + "[]", false)});
        return pairs ? full : empty;
    }
    template <class K, class V>
    static const Members& PairMembers() {
        static const Members m =
            MakeMembers(PairName<K, V>(), false, {"key", "value"}, {Describe<K>(), Describe<V>()});
        return m;
    }

    template <class R>
    bool Fields(R& r, bool stable) {
        bool ok = true;
        r.Fields([&](const char*, auto& f) {
            if (ok) ok = Field(f, stable);
        });
        return ok;
    }

    // One slot into one value. stable: the value stays where it is for the rest of the load.
    template <class T>
    bool Field(T& out, bool stable) {
        if constexpr (kIsPrim<T>) {
            const uint8_t* q;
            if (!Take(sizeof(T), q)) return false;
            if constexpr (std::is_same_v<T, bool>)
                out = *q != 0;
            else
                std::memcpy(&out, q, sizeof(T));
            return true;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            const uint8_t* q;
            return Take(8, q) && DecodeDateTime(GetLE(q, 8), out);
        } else {
            uint8_t b;
            int32_t id;
            if (!Head(b)) return false;
            if constexpr (std::is_same_v<T, Str>) {
                if (b == kNull) {
                    out = Str();
                    return true;
                }
                if (b == kString) return NewString(out, stable);
                return b == kReference && I32(id) && id > 0 && EarlierString(id, out);
            } else if constexpr (kIsStruct<T>) {
                return (b == kClassWithMembersAndTypes || b == kClassWithId) && I32(id) && id < 0 &&
                       Object() && Class(b, id, {&RecordMembers<T>()}) && Fields(out, stable);
            } else {
                if (b == kNull) {
                    out = T{};
                    return true;
                }
                return b == kReference && I32(id) && id > 0 && Refer(id, out, stable);
            }
        }
    }

    template <class R>
    static bool FillRecord(Decoder& d, uint32_t e, uint8_t record) {
        R& r = *static_cast<R*>(d.entries_[e].object);
        return (record == kClassWithMembersAndTypes || record == kClassWithId) &&
               d.Class(record, d.entries_[e].id, {&RecordMembers<R>()}) && d.Fields(r, true);
    }

    template <class E>
    static bool FillArr(Decoder& d, uint32_t e, uint8_t record) {
        return d.Array(record, *static_cast<std::vector<E>*>(d.entries_[e].object), -1);
    }

    template <class E>
    static bool FillItems(Decoder& d, uint32_t e, uint8_t record) {
        return d.Array(record, *static_cast<std::vector<E>*>(d.entries_[e].object), d.entries_[e].n);
    }

    template <class E>
    static bool FillList(Decoder& d, uint32_t e, uint8_t record) {
        auto* v = static_cast<std::vector<E>*>(d.entries_[e].object);
        if ((record != kSystemClassWithMembersAndTypes && record != kClassWithId) ||
            !d.Class(record, d.entries_[e].id, {&ListMembers<E>()}))
            return false;
        uint8_t b;
        int32_t items = 0, size, version;
        if (!d.Head(b)) return false;
        if (b == kReference) {
            if (!d.I32(items) || items <= 0) return false;
        } else if (b != kNull) {
            return false;
        }
        if (!d.I32(size) || !d.I32(version) || size < 0) return false;
        if (items == 0) return size == 0;
        uint32_t at = d.EntryOf(items);
        // The writer shares one empty array among empty lists, and nothing else.
        if (at != kNone) return d.entries_[at].tag == Tag<ItemsOf<E>>() && size == 0 && d.entries_[at].n == 0;
        Entry* a = d.NewEntry(items, Tag<ItemsOf<E>>(), &FillItems<E>);
        if (!a) return false;
        a->object = v;
        a->n = size;
        return true;
    }

    template <class K>
    static bool FillComparer(Decoder& d, uint32_t e, uint8_t record) {
        return (record == kSystemClassWithMembersAndTypes || record == kClassWithId) &&
               d.Class(record, d.entries_[e].id, {&ComparerMembers<K>()});
    }

    template <class K, class V>
    static bool FillDict(Decoder& d, uint32_t e, uint8_t record) {
        auto* dict = static_cast<SerizlizerDictionary<K, V>*>(d.entries_[e].object);
        if (record != kClassWithMembersAndTypes && record != kClassWithId) return false;
        const Members* m =
            d.Class(record, d.entries_[e].id, {&DictMembers<K, V>(false), &DictMembers<K, V>(true)});
        if (!m) return false;
        uint8_t b;
        int32_t version, hashSize, id;
        if (!d.I32(version) || !d.Head(b)) return false;
        if (b == kReference) {
            if (!d.I32(id) || id <= 0) return false;
            uint32_t at = d.EntryOf(id);
            if (at != kNone) {
                if (d.entries_[at].tag != Tag<ComparerOf<K>>()) return false;
            } else {
                if (!d.NewEntry(id, Tag<ComparerOf<K>>(), &FillComparer<K>)) return false;
            }
        } else if (b != kNull) {
            return false;
        }
        if (!d.I32(hashSize) || hashSize < 0) return false;
        // The class library keeps a loaded table's size and grows it only once the entries fill it.
        dict->SetHashSize(hashSize);
        int32_t pairs = 0;
        if (m == &DictMembers<K, V>(true)) {
            if (!d.Head(b)) return false;
            if (b == kReference) {
                if (!d.I32(pairs) || pairs <= 0) return false;
            } else if (b != kNull) {
                return false;
            }
        }
        if (pairs == 0) {
            dict->SetVersion(version);
            return true;
        }
        if (d.EntryOf(pairs) != kNone) return false;
        Entry* p = d.NewEntry(pairs, Tag<PairsOf<K, V>>(), &FillPairs<K, V>);
        if (!p) return false;
        p->object = dict;
        p->n = version;
        return true;
    }

    template <class K, class V>
    static bool FillPairs(Decoder& d, uint32_t e, uint8_t record) {
        auto* dict = static_cast<SerizlizerDictionary<K, V>*>(d.entries_[e].object);
        int32_t version = d.entries_[e].n;
        static const TypeInfo t = ClassType(PairMembers<K, V>().name, false);
        uint8_t type, b;
        int32_t rank, length, id;
        if (record != kBinaryArray || !d.U8(type) || type > 1 || !d.I32(rank) || rank != 1 ||
            !d.I32(length) || length < 0 || !d.Type(t) || !d.Elements(length))
            return false;
        for (int32_t i = 0; i < length; ++i) {
            K k{};
            V v{};
            if (!d.Slots(1) || !d.Head(b) || (b != kSystemClassWithMembersAndTypes && b != kClassWithId) ||
                !d.I32(id) || id >= 0 || !d.Object() || !d.Class(b, id, {&PairMembers<K, V>()}) ||
                !d.Field(k, false) || !d.Field(v, false))
                return false;
            if (!dict->Add(k, std::move(v))) return false;
        }
        dict->SetVersion(version);
        return true;
    }

    // An array record into out: its first `want` elements, or all of them for -1; the rest must be empty.
    template <class E>
    bool Array(uint8_t record, std::vector<E>& out, int64_t want) {
        int32_t length;
        if constexpr (kIsPrim<E> || std::is_same_v<E, DateTime>) {
            constexpr Prim prim = std::is_same_v<E, DateTime> ? Prim::DateTime : PrimOf<E>();
            constexpr size_t size = std::is_same_v<E, DateTime> ? 8 : sizeof(E);
            uint8_t p;
            const uint8_t* q;
            if (record != kArrayPrimitive || !I32(length) || length < 0 || !U8(p) ||
                p != static_cast<uint8_t>(prim))
                return false;
            if (static_cast<uint64_t>(length) * size > Left() || !Elements(length) || !Take(length * size, q))
                return false;
            size_t n = static_cast<size_t>(want < 0 ? length : want);
            if (n > static_cast<size_t>(length)) return false;
            out.resize(n);
            if constexpr (std::is_same_v<E, DateTime>) {
                for (int32_t i = 0; i < length; ++i) {
                    DateTime d;
                    if (!DecodeDateTime(GetLE(q + 8 * i, 8), d)) return false;
                    if (static_cast<size_t>(i) < n) out[static_cast<size_t>(i)] = d;
                }
            } else if constexpr (std::is_same_v<E, bool>) {
                for (size_t i = 0; i < n; ++i) out[i] = q[i] != 0;
            } else if (n > 0) {
                // The wire order is the machine's: the values are copied as one block.
                std::memcpy(out.data(), q, n * size);
            }
            return true;
        } else {
            if constexpr (std::is_same_v<E, Str>) {
                if (record != kArrayString || !I32(length) || length < 0) return false;
            } else {
                static const TypeInfo t = Describe<E>();
                uint8_t type;
                int32_t rank;
                if (record != kBinaryArray || !U8(type) || type > 1 || !I32(rank) || rank != 1 ||
                    !I32(length) || length < 0 || !Type(t))
                    return false;
            }
            size_t n = static_cast<size_t>(want < 0 ? length : want);
            // Every element the records keep takes a byte at least: so much memory, and no more, is taken
            // here.
            if (!Elements(length) || n > static_cast<size_t>(length) || n > Left()) return false;
            out.resize(n);
            int64_t i = 0;
            while (i < length) {
                uint8_t b;
                if (!Slots(1) || !Head(b)) return false;
                if constexpr (!kIsStruct<E>) {
                    if (b == kNull) {
                        ++i;
                        continue;
                    }
                    if (b == kNull256 || b == kNullMultiple) {
                        int64_t run;
                        if (!NullRun(b, run) || run > length - i) return false;
                        i += run;
                        continue;
                    }
                }
                if (static_cast<size_t>(i) >= n) {
                    // A zeroed struct in the spare places of a list; anything else is not the writer's.
                    if constexpr (kIsStruct<E>) {
                        E spare{};
                        if (!Element(b, spare, false)) return false;
                        ++i;
                        continue;
                    }
                    return false;
                }
                if (!Element(b, out[static_cast<size_t>(i)], true)) return false;
                ++i;
            }
            return true;
        }
    }

    // One element of a string, reference or struct array after its record byte.
    template <class E>
    bool Element(uint8_t b, E& out, bool stable) {
        int32_t id;
        if constexpr (std::is_same_v<E, Str>) {
            if (b == kString) return NewString(out, stable);
            return b == kReference && I32(id) && id > 0 && EarlierString(id, out);
        } else if constexpr (kIsStruct<E>) {
            return (b == kClassWithMembersAndTypes || b == kClassWithId) && I32(id) && id < 0 && Object() &&
                   Class(b, id, {&RecordMembers<E>()}) && Fields(out, stable);
        } else {
            return b == kReference && I32(id) && id > 0 && Refer(id, out, stable);
        }
    }

    struct Tables {
        std::vector<uint32_t> index;
        std::vector<Entry> entries;
        FlatMap<int32_t, const Members*> meta;
        std::vector<int32_t> libraries;
        bool inUse = false;
    };
    static Tables& Spare();

    const uint8_t* p_;
    const uint8_t* end_;
    Arena arena_;                            // the records this load makes
    std::vector<uint32_t> index_;            // by id: 1 + the entry's index, or 0
    std::vector<Entry> entries_;             // in the order first met
    FlatMap<int32_t, const Members*> meta_;  // metadata id -> the member list it matched
    std::vector<int32_t> libraries_;
    int32_t knownLibrary_ = 0;
    int32_t lastMetaId_ = 0;  // the metadata id met last and what it names: runs of one class are common
    const Members* lastMeta_ = nullptr;
    size_t maxId_;
    int64_t pending_ = 0;
    size_t objects_ = 0;
    int64_t slots_ = 0;
    int64_t elements_ = 0;
    bool usingSpare_ = false;
};

}  // namespace fh::nrbf
