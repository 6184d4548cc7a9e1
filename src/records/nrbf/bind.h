#pragma once
// Binds the generic model to the game's records through their field lists. Objects are made once per
// stream object (so shared objects stay shared and cycles close), filled from a work list rather than by
// recursion (so a long chain cannot exhaust the stack), and every stored field is first set to its zero
// value, so a member the file lacks is 0, false or null whatever the constructor would have put there.

#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/result.h"
#include "records/nrbf/arena.h"
#include "records/nrbf/model.h"
#include "records/nrbf/types.h"

namespace fh::nrbf {

template <class T>
struct is_vector : std::false_type {};
template <class E>
struct is_vector<std::vector<E>> : std::true_type {};

namespace detail {

// Whether the stored fields of r, in their order, fill the whole struct: then it has no other field, and a
// copy of a zeroed one is what a load must start from.
template <class R>
bool FullyStored(R& r) {
    const char* base = reinterpret_cast<const char*>(&r);
    size_t end = 0;
    bool ok = true;
    r.Fields([&](const char*, auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        size_t at = static_cast<size_t>(reinterpret_cast<const char*>(&f) - base);
        if (at != (end + alignof(F) - 1) / alignof(F) * alignof(F)) ok = false;
        if constexpr (kIsStruct<F>) ok = ok && FullyStored(f);
        end = at + sizeof(F);
    });
    return ok && (end + alignof(R) - 1) / alignof(R) * alignof(R) == sizeof(R);
}

// A record with every field zero, made once per type, when the stored fields are all the record has.
// Copying it skips the constructor's lists and arrays, which the load would drop at once.
template <class R>
const R* ZeroRecord() {
    static const std::unique_ptr<R> zero = [] {
        auto r = std::make_unique<R>();
        ZeroFields(*r);
        return FullyStored(*r) ? std::move(r) : nullptr;
    }();
    return zero.get();
}

// A new object of a load, as a load starts it: a record from its zeroed copy where it has one.
template <class H>
std::shared_ptr<H> MakeLoaded(Arena& arena) {
    ArenaAllocator<H> alloc(arena);
    if constexpr (RecordType<H>) {
        if (const H* zero = ZeroRecord<H>()) return std::allocate_shared<H>(alloc, *zero);
    }
    return std::allocate_shared<H>(alloc);
}

}  // namespace detail

class Binder {
  public:
    explicit Binder(const Graph& g) : g_(g) {
        // The tables of the last binding on this thread, so that loading the same file again reuses their
        // memory instead of fresh pages.
        Spare& s = spare();
        if (!s.inUse) {
            s.inUse = true;
            usingSpare_ = true;
            made_.swap(s.made);
            queue_.swap(s.queue);
        }
        made_.resize(g.objects.size());
        queue_.reserve(g.objects.size());
    }
    ~Binder() {
        if (!usingSpare_) return;
        Spare& s = spare();
        made_.clear();
        queue_.clear();
        made_.swap(s.made);
        queue_.swap(s.queue);
        s.inUse = false;
    }
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    template <class H>
    Result<H> Root() {
        H out{};
        Value root;
        root.kind = Value::Kind::Reference;
        root.bits = static_cast<uint32_t>(g_.root);
        if constexpr (kIsRecordRef<H>) {
            // A sound stream whose root is another class holds no H: told apart from a damaged one.
            const Object* o = g_.Find(g_.root);
            if (!o || o->kind != ObjKind::Class || g_.ClassOf(*o).name != H::element_type::kClass)
                return Err(std::string("the file holds no ") + H::element_type::kClass, ErrorCode::missing);
        }
        Bind(root, out);
        for (size_t next = 0; next < queue_.size() && error_.empty(); ++next) {
            Pending p = queue_[next];
            p.fill(*this, g_.objects[p.object], p.target);
        }
        if (!error_.empty()) {
            // Objects made so far may form cycles; cut every reference so that all of them are freed.
            for (auto& m : made_)
                if (m.clear) m.clear(m.p.get());
            return Error();
        }
        return out;
    }

  private:
    struct Made {
        std::shared_ptr<void> p;
        const void* type = nullptr;
        void (*clear)(void*) = nullptr;  // drops the object's references
    };
    struct Pending {
        uint32_t object;
        void* target;
        void (*fill)(Binder&, const Object&, void*);
    };

    template <class T>
    static const void* Tag() {
        static const char tag = 0;
        return &tag;
    }

    fh::Error Error() const { return Err("damaged save file: " + error_, ErrorCode::invalid); }

    bool Fail(std::string msg) {
        if (error_.empty()) error_ = std::move(msg);
        return false;
    }
    // Adds where the first error happened, innermost first.
    void Context(const std::string& where) {
        if (!error_.empty()) error_ += " in " + where;
    }

    uint32_t IndexOf(const Object& o) const { return static_cast<uint32_t>(&o - g_.objects.data()); }

    template <class H>
    static void Clear(void* p) {
        auto& h = *static_cast<H*>(p);
        if constexpr (RecordType<H>) {
            ZeroFields(h);
        } else {
            h.Clear();
        }
    }
    template <class E>
    static void ClearVector(void* p) {
        static_cast<std::vector<E>*>(p)->clear();
    }

    // The object made for a stream object, made (and queued for filling) the first time.
    template <class H>
    std::shared_ptr<H> Get(const Object& o, void (*fill)(Binder&, const Object&, void*)) {
        Made& m = made_[IndexOf(o)];
        if (m.p) {
            if (m.type != Tag<H>()) {
                Fail("object " + std::to_string(o.id) + " is used as two different types");
                return nullptr;
            }
            return std::static_pointer_cast<H>(m.p);
        }
        std::shared_ptr<H> p = detail::MakeLoaded<H>(arena_);
        m.p = p;
        m.type = Tag<H>();
        if constexpr (is_vector<H>::value) {
            m.clear = &ClearVector<typename H::value_type>;
        } else {
            m.clear = &Clear<H>;
        }
        queue_.push_back({IndexOf(o), p.get(), fill});
        return p;
    }

    std::string Where(const Object& o) const {
        if (o.kind == ObjKind::Class)
            return "object " + std::to_string(o.id) + " (" + g_.ClassOf(o).name + ")";
        return "object " + std::to_string(o.id);
    }

    // name is one of the static class names or prefixes, so the last one a class matched is remembered by
    // its address.
    bool ClassNamed(const Object& o, std::string_view name, bool prefix) {
        if (o.kind == ObjKind::Class) {
            if (named_.size() <= o.info) named_.resize(g_.classes.size());
            Named& last = named_[o.info];
            if (last.name == name.data() && last.prefix == prefix) return true;
            std::string_view n = g_.ClassOf(o).name;
            if (prefix ? n.substr(0, name.size()) == name && n.size() > name.size() && n[name.size()] == '['
                       : n == name) {
                last = {name.data(), prefix};
                return true;
            }
        }
        return Fail(Where(o) + " found where " + std::string(name) + " was expected");
    }

    // For each name that names(push) gives, the slot of the member of that name in o's class, or -1:
    // worked out once per class of the stream and kind of thing it is bound to (tag).
    template <class Names>
    const int32_t* Layout(const Object& o, const void* tag, Names&& names) {
        if (layouts_.size() <= o.info) layouts_.resize(g_.classes.size());
        ClassLayout& l = layouts_[o.info];
        if (l.tag != tag) {
            l.tag = tag;
            l.slots.clear();
            const auto& members = g_.ClassOf(o).members;
            names([&](std::string_view name) {
                int32_t at = -1;
                for (size_t i = 0; i < members.size() && i < o.slots.size(); ++i)
                    if (members[i] == name) {
                        at = static_cast<int32_t>(i);
                        break;
                    }
                l.slots.push_back(at);
            });
        }
        return l.slots.data();
    }

    template <class R>
    const int32_t* RecordLayout(const Object& o, R& r) {
        return Layout(o, Tag<R>(), [&](auto&& push) { r.Fields([&](const char* name, auto&) { push(name); }); });
    }

    const int32_t* NamedLayout(const Object& o, const void* tag, std::initializer_list<std::string_view> names) {
        return Layout(o, tag, [&](auto&& push) {
            for (std::string_view n : names) push(n);
        });
    }

    // The slot a layout found, or null.
    const Value* SlotAt(const Object& o, int32_t at) const { return at < 0 ? nullptr : &o.slots[at]; }

    template <class R>
    void FillRecord(const Object& o, R& r) {
        const int32_t* layout = RecordLayout(o, r);
        size_t k = 0;
        r.Fields([&](const char* name, auto& field) {
            int32_t at = layout[k++];
            if (at < 0 || !error_.empty()) {
                ZeroField(field);  // not in the file: zero
                return;
            }
            if (!Bind(o.slots[at], field)) Context(std::string("member ") + name + " of " + Where(o));
        });
    }

    template <class R>
    static void FillRecordThunk(Binder& b, const Object& o, void* p) {
        b.FillRecord(o, *static_cast<R*>(p));
    }

    template <class E>
    bool BindElements(const Object& a, std::vector<E>& out, int64_t count) {
        if (a.kind == ObjKind::Class || a.kind == ObjKind::String)
            return Fail(Where(a) + " found where an array was expected");
        if (a.kind == ObjKind::BinaryArray && g_.arrays[a.info].lengths.size() != 1)
            return Fail(Where(a) + " is a multi-dimensional array");
        if (count > a.length) return Fail("list size larger than its array");
        out.clear();
        if constexpr (kIsPrim<E>) {
            if (a.kind == ObjKind::PrimitiveArray && a.prim == PrimOf<E>()) {
                const char* p = a.data.data();
                if constexpr (std::is_same_v<E, bool>) {
                    out.resize(static_cast<size_t>(count));
                    for (int64_t i = 0; i < count; ++i) out[static_cast<size_t>(i)] = p[i] != 0;
                } else if constexpr (std::endian::native == std::endian::little) {
                    // The wire order is the machine's: the values are copied as one block.
                    out.resize(static_cast<size_t>(count));
                    if (count > 0) std::memcpy(out.data(), p, static_cast<size_t>(count) * sizeof(E));
                } else {
                    out.reserve(static_cast<size_t>(count));
                    for (int64_t i = 0; i < count; ++i) {
                        uint64_t bits = GetLE(reinterpret_cast<const uint8_t*>(p) + i * sizeof(E), sizeof(E));
                        E v;
                        std::memcpy(&v, &bits, sizeof(E));
                        out.push_back(v);
                    }
                }
                return true;
            }
        }
        out.reserve(static_cast<size_t>(count));
        int64_t i = 0;
        g_.ForEachElement(
            a,
            [&](const Value& v) {
                if (i++ >= count || !error_.empty()) return;
                E e{};  // a temporary, as std::vector<bool> has no element references
                if (!Bind(v, e)) Context("element " + std::to_string(i - 1) + " of " + Where(a));
                out.push_back(std::move(e));
            },
            count);
        return error_.empty();
    }

    template <class E>
    static void FillArrThunk(Binder& b, const Object& o, void* p) {
        b.BindElements(o, *static_cast<std::vector<E>*>(p), o.length);
    }

    template <class E>
    static void FillListThunk(Binder& b, const Object& o, void* p) {
        auto& out = *static_cast<std::vector<E>*>(p);
        static const char tag = 0;
        const int32_t* at = b.NamedLayout(o, &tag, {"_size", "_items"});
        const Value* size = b.SlotAt(o, at[0]);
        const Value* items = b.SlotAt(o, at[1]);
        int32_t n = 0;
        if (size && !b.Bind(*size, n)) return;
        if (n < 0) {
            b.Fail(b.Where(o) + " has a negative size");
            return;
        }
        if (!items || items->kind == Value::Kind::Null) {
            if (n != 0) b.Fail(b.Where(o) + " has elements but no array");
            return;
        }
        const Object* a = b.g_.Target(*items);
        if (!a) {
            b.Fail(b.Where(o) + " has no array");
            return;
        }
        b.BindElements(*a, out, n);
    }

    template <class K, class V>
    static void FillDictThunk(Binder& b, const Object& o, void* p) {
        auto& d = *static_cast<SerizlizerDictionary<K, V>*>(p);
        int32_t version = 0;
        static const char tag = 0, pairTag = 0;
        const int32_t* at = b.NamedLayout(o, &tag, {"Version", "KeyValuePairs", "HashSize"});
        const Value* vv = b.SlotAt(o, at[0]);
        if (vv && !b.Bind(*vv, version)) return;
        int32_t hashSize = 0;
        const Value* hv = b.SlotAt(o, at[2]);
        if (hv && !b.Bind(*hv, hashSize)) return;
        if (hashSize < 0) {
            b.Fail(b.Where(o) + " has a negative HashSize");
            return;
        }
        // The class library keeps a loaded table's size and grows it only once the entries fill it.
        d.SetHashSize(hashSize);
        const Value* pairs = b.SlotAt(o, at[1]);
        if (pairs && pairs->kind != Value::Kind::Null) {
            const Object* a = b.g_.Target(*pairs);
            if (!a || a->kind == ObjKind::Class || a->kind == ObjKind::String ||
                a->kind == ObjKind::PrimitiveArray) {
                b.Fail(b.Where(o) + " has no array of pairs");
                return;
            }
            int64_t i = 0;
            b.g_.ForEachElement(*a, [&](const Value& e) {
                if (!b.error_.empty()) return;
                const Object* kv = b.g_.Target(e);
                if (!kv || kv->kind != ObjKind::Class) {
                    b.Fail("pair " + std::to_string(i) + " of " + b.Where(o) + " is not a key and a value");
                    return;
                }
                const int32_t* kvAt = b.NamedLayout(*kv, &pairTag, {"key", "value"});
                const Value* key = b.SlotAt(*kv, kvAt[0]);
                const Value* value = b.SlotAt(*kv, kvAt[1]);
                K k{};
                V v{};
                if (!key || !value) {
                    b.Fail("pair " + std::to_string(i) + " of " + b.Where(o) + " lacks its key or value");
                } else if (b.Bind(*key, k) && b.Bind(*value, v) && !d.Add(k, std::move(v))) {
                    b.Fail(b.Where(o) + " holds one key twice");
                }
                ++i;
            });
        }
        d.SetVersion(version);
    }

    bool Mismatch(const Value& v, const char* expected) {
        static const char* kinds[] = {"null", "a primitive", "a reference", "a struct", "a null run"};
        std::string got = kinds[static_cast<int>(v.kind)];
        if (v.kind == Value::Kind::Primitive) got = std::string("a value of type ") + PrimName(v.prim);
        if (const Object* t = g_.Target(v)) got = Where(*t);
        return Fail(got + " found where " + expected + " was expected");
    }

    // One slot into one C++ value.
    template <class T>
    bool Bind(const Value& v, T& out) {
        if constexpr (kIsPrim<T>) {
            if (v.kind != Value::Kind::Primitive || v.prim != PrimOf<T>())
                return Mismatch(v, CoreName(PrimOf<T>()));
            if constexpr (std::is_same_v<T, bool>) {
                out = v.bits != 0;
            } else {
                uint64_t bits = v.bits;
                std::memcpy(&out, &bits, sizeof(T));
            }
            return true;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            if (v.kind != Value::Kind::Primitive || v.prim != Prim::DateTime)
                return Mismatch(v, "System.DateTime");
            return DecodeDateTime(v.bits, out) || Fail("DateTime out of range");
        } else if constexpr (std::is_same_v<T, Str>) {
            if (v.kind == Value::Kind::Null) {
                out = Str();
                return true;
            }
            const Object* o = v.kind == Value::Kind::Reference ? g_.Target(v) : nullptr;
            if (!o || o->kind != ObjKind::String) return Mismatch(v, "a string");
            Made& m = made_[IndexOf(*o)];
            if (!m.p) {
                m.p = std::allocate_shared<std::string>(ArenaAllocator<std::string>(arena_), o->data);
                m.type = Tag<Str>();
            }
            out = Str(std::static_pointer_cast<const std::string>(m.p));
            return true;
        } else if constexpr (kIsStruct<T>) {
            if (v.kind != Value::Kind::Inline) return Mismatch(v, T::kClass);
            const Object& o = g_.objects[v.n];
            if (!ClassNamed(o, T::kClass, false)) return false;
            FillRecord(o, out);
            return error_.empty();
        } else {
            // References: records, lists, arrays, dictionaries.
            if (v.kind == Value::Kind::Null) {
                out = T{};
                return true;
            }
            const Object* o = v.kind == Value::Kind::Reference ? g_.Target(v) : nullptr;
            if constexpr (kIsRecordRef<T>) {
                using R = typename T::element_type;
                if (!o) return Mismatch(v, R::kClass);
                if (!ClassNamed(*o, R::kClass, false)) return false;
                out = Get<R>(*o, &FillRecordThunk<R>);
            } else if constexpr (is_list<T>::value) {
                using E = typename T::value_type;
                if (!o) return Mismatch(v, "a list");
                if (!ClassNamed(*o, kListPrefix, true)) return false;
                out = T(Get<std::vector<E>>(*o, &FillListThunk<E>));
            } else if constexpr (is_arr<T>::value) {
                using E = typename T::value_type;
                if (!o || o->kind == ObjKind::Class || o->kind == ObjKind::String)
                    return Mismatch(v, "an array");
                out = T(Get<std::vector<E>>(*o, &FillArrThunk<E>));
            } else if constexpr (is_dict<T>::value) {
                using D = typename T::element_type;
                if (!o) return Mismatch(v, kDictPrefix);
                if (!ClassNamed(*o, kDictPrefix, true)) return false;
                out = Get<D>(*o, &FillDictThunk<typename D::key_type, typename D::mapped_type>);
            } else {
                static_assert(sizeof(T) == 0, "not a stored value kind");
            }
            return error_.empty();
        }
    }

    struct Spare {
        std::vector<Made> made;
        std::vector<Pending> queue;
        bool inUse = false;
    };
    static Spare& spare() {
        thread_local Spare s;
        return s;
    }

    const Graph& g_;
    Arena arena_;  // the records this binding makes
    std::vector<Made> made_;
    struct ClassLayout {
        const void* tag = nullptr;
        std::vector<int32_t> slots;
    };
    std::vector<Pending> queue_;
    bool usingSpare_ = false;
    std::vector<ClassLayout> layouts_;  // by class index
    struct Named {
        const char* name = nullptr;
        bool prefix = false;
    };
    std::vector<Named> named_;  // by class index: the name it matched last
    std::string error_;
};

}  // namespace fh::nrbf
