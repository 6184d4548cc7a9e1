#pragma once
// Writes a graph of records as the class library writes it: the root first, then each referenced object
// in the order first referenced; class metadata once per class, strings and objects once per instance;
// ids numbered as the class library numbers them, so its own files can be reproduced byte for byte.

#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "records/nrbf/flat_map.h"
#include "records/nrbf/types.h"
#include "records/nrbf/wire.h"

namespace fh::nrbf {

// A class's member list as written in its first record.
struct ClassDesc {
    std::string name;
    bool game = true;  // record 5 in the game library; otherwise record 4 (core library)
    std::vector<std::string> members;
    std::vector<TypeInfo> types;
    std::string key;  // identifies the metadata for reuse
    uint32_t slot = 0;  // the key's number, the same for every description with that key
};

ClassDesc MakeDesc(std::string name, bool game, std::vector<std::string> members,
                   std::vector<TypeInfo> types);

class Writer {
  public:
    explicit Writer(std::string library = kGameLibrary);
    ~Writer();

    // The stream of `root`, empty for a null root. The bytes stay in the writer: valid while it lives.
    template <class H>
    std::span<const uint8_t> Bytes(const H& root) {
        if (!root) return {};
        Root(root);
        for (size_t next = 0; next < queue_.size(); ++next) {
            Pending p = queue_[next];
            p.write(*this, p.id, p.object);
        }
        PutU8(out_, 0x0B);
        return out_.bytes();
    }

    template <class H>
    std::vector<uint8_t> Run(const H& root) {
        const std::span<const uint8_t> b = Bytes(root);
        return std::vector<uint8_t>(b.begin(), b.end());
    }

    using WriteFn = void (*)(Writer&, int32_t, const void*);
    struct Pending {
        int32_t id;
        const void* object;
        WriteFn write;
    };

  private:
    // An id for an object met in a slot (or the root): its old id, or a new one. An object that only one
    // reference holds (`shared` false) can be met only once, so it is numbered without being remembered.
    struct Id {
        int32_t id;
        bool fresh;
    };
    Id Request(const void* object, bool shared = true) {
        if (object == prev_) return {prevId_, false};
        Id id{counter_, true};
        if (shared) {
            auto [old, fresh] = ids_.Insert(object, counter_);
            id = {old, fresh};
        }
        ++counter_;
        prev_ = object;
        prevId_ = id.id;
        return id;
    }
    int32_t RequestStruct();
    // The id of the game library, writing its record the first time.
    int32_t GameLibrary();
    // The head of a class record: record 1 when the metadata was written before, else record 4 or 5.
    void BeginClass(int32_t id, const ClassDesc& d) {
        if (d.slot < metadata_.size() && metadata_[d.slot] != 0) [[likely]] {
            uint8_t* p = out_.Room(9);
            p[0] = 0x01;
            PutLE(p + 1, static_cast<uint32_t>(id), 4);
            PutLE(p + 5, static_cast<uint32_t>(metadata_[d.slot]), 4);
            return;
        }
        FirstClass(id, d);
    }
    void FirstClass(int32_t id, const ClassDesc& d);
    void PutType(const TypeInfo& t);
    void PutTypeInfo(const TypeInfo& t);
    void PutNulls(int64_t n);
    void PutReference(int32_t id) {
        uint8_t* p = out_.Room(5);
        p[0] = 0x09;
        PutLE(p + 1, static_cast<uint32_t>(id), 4);
    }
    // An object in a slot: a reference to it, queued for writing the first time.
    void PutObject(const void* object, WriteFn write, bool shared = true) {
        Id id = Request(object, shared);
        if (id.fresh) queue_.push_back({id.id, object, write});
        PutReference(id.id);
    }
    // Placeholder objects the class library shares within a file (comparers, empty arrays): one address
    // per kind, the same in every file.
    template <class Kind>
    static const void* Shared() {
        static const char tag = 0;
        return &tag;
    }
    template <class E>
    struct EmptyArrayOf {};
    template <class K>
    struct ComparerOf {};
    // The identity of an object owned by another one (a list's backing array, a dictionary's pairs): an
    // address inside the owner, which no other object starts at.
    static const void* Inner(const void* owner) { return static_cast<const char*>(owner) + 1; }
    static const void* Outer(const void* inner) { return static_cast<const char*>(inner) - 1; }

    template <class H>
    void Root(const H& root) {
        Id id = Request(IdentityOf(root), MaybeShared(root));
        WriterOf<H>()(*this, id.id, IdentityOf(root));
    }

    template <class H>
    static const void* IdentityOf(const H& h) {
        return static_cast<const void*>(h.get());
    }
    // Whether another reference than this one may hold the object (some outside the graph, too).
    template <class P>
    static bool MaybeShared(const P& p) {
        return p.use_count() != 1;
    }

    template <class H>
    static WriteFn WriterOf() {
        if constexpr (kIsRecordRef<H>) {
            return [](Writer& w, int32_t id, const void* p) {
                using R = typename H::element_type;
                w.WriteRecord(id, *const_cast<R*>(static_cast<const R*>(p)));
            };
        } else if constexpr (is_list<H>::value) {
            return [](Writer& w, int32_t id, const void* p) {
                w.WriteList<typename H::value_type>(
                    id, *static_cast<const std::vector<typename H::value_type>*>(p));
            };
        } else if constexpr (is_arr<H>::value) {
            return [](Writer& w, int32_t id, const void* p) {
                auto& v = *static_cast<const std::vector<typename H::value_type>*>(p);
                w.WriteArray<typename H::value_type>(id, v, static_cast<int64_t>(v.size()));
            };
        } else if constexpr (is_dict<H>::value) {
            return [](Writer& w, int32_t id, const void* p) {
                w.WriteDict(id, *static_cast<const typename H::element_type*>(p));
            };
        } else {
            static_assert(sizeof(H) == 0, "not a stored object kind");
        }
    }

    template <class R>
    static const ClassDesc& RecordDesc(R& r) {
        static const ClassDesc d = [&] {
            std::vector<std::string> names;
            std::vector<TypeInfo> types;
            r.Fields([&](const char* name, auto& f) {
                names.emplace_back(name);
                types.push_back(Describe<std::remove_cvref_t<decltype(f)>>());
            });
            return MakeDesc(R::kClass, true, std::move(names), std::move(types));
        }();
        return d;
    }

    template <class R>
    void WriteRecord(int32_t id, R& r) {
        BeginClass(id, RecordDesc(r));
        r.Fields([&](const char*, auto& f) { Slot(f); });
    }

    template <class T>
    void Slot(const T& v) {
        if constexpr (kIsPrim<T>) {
            uint64_t bits = 0;
            if constexpr (std::is_same_v<T, bool>) {
                bits = v ? 1 : 0;
            } else {
                std::memcpy(&bits, &v, sizeof(T));
            }
            PutLE(out_, bits, sizeof(T));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            PutLE(out_, EncodeDateTime(v), 8);
        } else if constexpr (std::is_same_v<T, Str>) {
            if (v.null()) {
                PutU8(out_, 0x0A);
                return;
            }
            Id id = Request(v.ptr().get(), MaybeShared(v.ptr()));
            if (id.fresh) {
                PutU8(out_, 0x06);
                PutI32(out_, id.id);
                WriteLps(out_, v.str());
            } else {
                PutReference(id.id);
            }
        } else if constexpr (kIsStruct<T>) {
            int32_t id = RequestStruct();
            WriteRecord(id, const_cast<T&>(v));
        } else {
            if (!v) {
                PutU8(out_, 0x0A);
                return;
            }
            PutObject(IdentityOf(v), WriterOf<T>(), MaybeShared(v));
        }
    }

    static int64_t Capacity(size_t size) {
        if (size == 0) return 0;
        int64_t cap = 4;
        while (cap < static_cast<int64_t>(size)) cap *= 2;
        return cap;
    }

    template <class E>
    void WriteList(int32_t id, const std::vector<E>& v) {
        static const ClassDesc d = MakeDesc(FullName<List<E>>(), false, {"_items", "_size", "_version"},
                                            {ArrayType<E>(), Describe<int32_t>(), Describe<int32_t>()});
        BeginClass(id, d);
        // An empty list holds the class library's one shared empty array of its element type.
        const void* items = v.empty() ? Shared<EmptyArrayOf<E>>() : Inner(&v);
        // A list's own array is met once, with the list; the shared empty array may come again.
        PutObject(
            items,
            [](Writer& w, int32_t aid, const void* p) {
                static const std::vector<E> none;
                if (p == Shared<EmptyArrayOf<E>>()) {
                    w.WriteArray<E>(aid, none, 0);
                } else {
                    const auto& list = *static_cast<const std::vector<E>*>(Outer(p));
                    w.WriteArray<E>(aid, list, Capacity(list.size()));
                }
            },
            v.empty());
        // The lists are built by adding, so the change count equals the size.
        PutI32(out_, static_cast<int32_t>(v.size()));
        PutI32(out_, static_cast<int32_t>(v.size()));
    }

    // An array of `length` elements: v's, then zeros or nulls (a list's spare capacity).
    template <class E>
    void WriteArray(int32_t id, const std::vector<E>& v, int64_t length) {
        if constexpr (kIsPrim<E> || std::is_same_v<E, DateTime>) {
            PutU8(out_, 0x0F);
            PutI32(out_, id);
            PutI32(out_, static_cast<int32_t>(length));
            PutU8(out_, static_cast<uint8_t>(Describe<E>().prim));
            if constexpr (kIsPrim<E> && !std::is_same_v<E, bool> &&
                          std::endian::native == std::endian::little) {
                // The elements' bytes are their wire form already; a list's spare places are zeros.
                Append(out_, v.data(), v.size() * sizeof(E));
                const size_t spare = static_cast<size_t>(length - static_cast<int64_t>(v.size())) * sizeof(E);
                if (spare > 0) std::memset(out_.Room(spare), 0, spare);
            } else {
                for (const E& e : v) Slot(e);
                for (int64_t i = static_cast<int64_t>(v.size()); i < length; ++i) Slot(E{});
            }
        } else {
            if constexpr (std::is_same_v<E, Str>) {
                PutU8(out_, 0x11);
                PutI32(out_, id);
                PutI32(out_, static_cast<int32_t>(length));
            } else {
                static const TypeInfo t = Describe<E>();
                // The element type as it follows the length, but for a library id: the same in every array.
                static const std::vector<uint8_t> type = [] {
                    std::vector<uint8_t> b;
                    PutU8(b, static_cast<uint8_t>(t.type));
                    if (t.type == BinType::Primitive || t.type == BinType::PrimitiveArray)
                        PutU8(b, static_cast<uint8_t>(t.prim));
                    else if (t.type == BinType::SystemClass || t.type == BinType::Class)
                        WriteName(b, t.className);
                    return b;
                }();
                if (t.type == BinType::Class) GameLibrary();
                uint8_t* p = out_.Room(14);
                p[0] = 0x07;
                PutLE(p + 1, static_cast<uint32_t>(id), 4);
                p[5] = is_arr<E>::value ? 1 : 0;  // arrays of arrays are jagged, others single
                PutLE(p + 6, 1, 4);
                PutLE(p + 10, static_cast<uint32_t>(length), 4);
                Append(out_, type.data(), type.size());
                if (t.type == BinType::Class)
                    PutI32(out_, t.library == kGameLibraryRef ? GameLibrary() : t.library);
            }
            int64_t nulls = 0;
            for (const E& e : v) {
                bool isNull = false;
                if constexpr (!kIsStruct<E>) isNull = IsNull(e);
                if (isNull) {
                    ++nulls;
                    continue;
                }
                PutNulls(nulls);
                nulls = 0;
                Slot(e);
            }
            if constexpr (kIsStruct<E>) {
                // Spare places of a struct array hold zeroed structs, not nulls.
                E zero{};
                ZeroFields(zero);
                for (int64_t i = static_cast<int64_t>(v.size()); i < length; ++i) Slot(zero);
            } else {
                PutNulls(nulls + length - static_cast<int64_t>(v.size()));
            }
        }
    }

    template <class E>
    static bool IsNull(const E& e) {
        if constexpr (std::is_same_v<E, Str>)
            return e.null();
        else
            return !e;
    }

    template <class K, class V>
    void WriteDict(int32_t id, const SerizlizerDictionary<K, V>& d) {
        using D = Dict<K, V>;
        static const std::string pair =
            std::string(kPairPrefix) + "[[" + QualifiedName<K>() + "],[" + QualifiedName<V>() + "]]";
        static const std::string comparer = std::string(kComparerPrefix) + "[[" + QualifiedName<K>() + "]]";
        static const ClassDesc empty =
            MakeDesc(FullName<D>(), true, {"Version", "Comparer", "HashSize"},
                     {Describe<int32_t>(), ClassType(comparer, false), Describe<int32_t>()});
        static const ClassDesc full =
            MakeDesc(FullName<D>(), true, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                     {Describe<int32_t>(), ClassType(comparer, false), Describe<int32_t>(),
                      ClassType(pair + "[]", false)});
        // The pairs are written only for a dictionary that ever held an entry, as the class library does.
        bool pairs = d.HashSize() != 0;
        BeginClass(id, pairs ? full : empty);
        PutI32(out_, d.Version());
        PutObject(Shared<ComparerOf<K>>(), [](Writer& w, int32_t cid, const void*) {
            static const ClassDesc cd =
                MakeDesc(std::string(kComparerPrefix) + "[[" + QualifiedName<K>() + "]]", false, {}, {});
            w.BeginClass(cid, cd);
        });
        PutI32(out_, d.HashSize());
        if (!pairs) return;
        PutObject(
            Inner(&d),
            [](Writer& w, int32_t aid, const void* p) {
                auto& dict = *static_cast<const SerizlizerDictionary<K, V>*>(Outer(p));
                static const ClassDesc pd = MakeDesc(
                    std::string(kPairPrefix) + "[[" + QualifiedName<K>() + "],[" + QualifiedName<V>() + "]]",
                    false, {"key", "value"}, {Describe<K>(), Describe<V>()});
                static const TypeInfo t = ClassType(pd.name, false);
                PutU8(w.out_, 0x07);
                PutI32(w.out_, aid);
                PutU8(w.out_, 0);
                PutI32(w.out_, 1);
                PutI32(w.out_, dict.Count());
                w.PutType(t);
                w.PutTypeInfo(t);
                dict.ForEach([&](const K& k, const V& v) {
                    w.BeginClass(w.RequestStruct(), pd);
                    w.Slot(k);
                    w.Slot(v);
                });
            },
            false);
    }

    ByteOut out_;
    int32_t counter_ = 1;
    const void* prev_ = nullptr;
    int32_t prevId_ = 0;
    int32_t gameLibrary_ = 0;
    std::string libraryName_;
    FlatMap<const void*, int32_t> ids_;
    std::vector<int32_t> metadata_;  // by description slot: the id of the record that wrote it, or 0
    std::vector<Pending> queue_;
    bool usingSpare_ = false;
};

}  // namespace fh::nrbf
