#pragma once
// The preference store: a record written field by field into the key-value preferences and built back
// from them. A field f of an object saved under `keyName` lives under
//
//     keyName + "_" + class name + "_" + type name of f + "_" + f's name
//
// with the class library's short type names (Int32, Single, String, Boolean, List`1, Int32[],
// SerizlizerDictionary`2, the record's class). Integers, floats and texts are stored as such, a boolean as
// 1 or 0, a list or array as its count under the key and element i under key + i, a dictionary as its
// count and entry i under key + "_key_" + i and key + "_value_" + i, a record as its own fields under the
// field key. A field of the object's own class is neither saved nor loaded.
//
// Loading overwrites every field, so a key never written gives 0, "", false or an empty collection
// whatever the constructor set. Values of 64-bit integers, doubles and dates are kept as decimal texts
// (the preferences hold no wider numbers), so they survive a save and a load.
//
// A save that meets a null text, list, dictionary or record, or a cycle, fails before anything is written.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/prefs.h"
#include "engine/core/result.h"
#include "records/record.h"
#include "records/serializer_dictionary.h"
#include "records/xml_store.h"

namespace fh {

class PrefsDataMgr {
  public:
    static PrefsDataMgr& Instance();

    // Nesting beyond this is refused on load (types that reach each other would never end).
    static constexpr int kMaxDepth = 64;
    // Counts beyond this are not a saved collection.
    static constexpr int kMaxCount = 1 << 24;

    static std::string FieldKey(std::string_view keyName, std::string_view className,
                                std::string_view typeName, std::string_view fieldName);

    // Stores every field of `data` under keyName, then writes the preferences to storage.
    template <RecordType T>
    Result<void> SaveData(const Ref<T>& data, std::string_view keyName) {
        if (!data) return Err("没有可保存的数据：" + std::string(keyName));
        if (auto r = Save(*data, std::string(keyName), false); !r) return r;
        if (auto r = Save(*data, std::string(keyName), true); !r) return r;
        return Prefs::Save();
    }

    // Stores one value under key (not yet written to storage).
    template <class V>
    Result<void> SaveValue(const V& value, std::string_view key) {
        if (auto r = Value(value, std::string(key), false); !r) return r;
        return Value(value, std::string(key), true);
    }

    // A new T whose fields are all read back from keyName.
    template <RecordType T>
    Result<Ref<T>> LoadData(std::string_view keyName) {
        auto out = New<T>();
        if (auto r = Load(*out, std::string(keyName), 0); !r) return r.error();
        return out;
    }

    template <class V>
    Result<V> LoadValue(std::string_view key) {
        V v{};
        if (auto r = Read(v, std::string(key), 0); !r) return r.error();
        return v;
    }

  private:
    PrefsDataMgr() = default;

    template <class R, class F>
    static constexpr bool is_own_class() {
        if constexpr (is_ref<F>::value && !xml::is_dict<F>::value)
            return std::is_same_v<typename xml::ref_target<F>::type, R>;
        return false;
    }

    // Walks the value twice: first without writing, to find a null or a cycle before any key changes.
    template <class R>
    Result<void> Save(const R& r, const std::string& keyName, bool write) {
        if (!onPath_.insert(&r).second) return Err("数据中有循环引用：" + std::string(R::kClass));
        Result<void> result;
        const_cast<R&>(r).Fields([&](const char* name, const auto& f) {
            using F = std::remove_cvref_t<decltype(f)>;
            if (!result) return;
            if constexpr (!is_own_class<R, F>())
                result = Value(f, FieldKey(keyName, R::kClass, xml::ClrName<F>(), name), write);
        });
        onPath_.erase(&r);
        return result;
    }

    template <class V>
    Result<void> Value(const V& v, const std::string& key, bool write) {
        if constexpr (std::is_same_v<V, int32_t>) {
            if (write) Prefs::SetInt(key, v);
        } else if constexpr (std::is_same_v<V, float>) {
            if (write) Prefs::SetFloat(key, v);
        } else if constexpr (std::is_same_v<V, Str>) {
            if (v.null()) return Null(key);
            if (write) Prefs::SetString(key, v.str());
        } else if constexpr (std::is_same_v<V, bool>) {
            if (write) Prefs::SetInt(key, v ? 1 : 0);
        } else if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, double>) {
            if (write) Prefs::SetString(key, xml::FormatScalar(v));
        } else if constexpr (std::is_same_v<V, DateTime>) {
            if (write) Prefs::SetString(key, std::to_string(v.ticks) + ":" + std::to_string(v.kind));
        } else if constexpr (is_list<V>::value || is_arr<V>::value) {
            if (!v) return Null(key);
            if (write) Prefs::SetInt(key, static_cast<int>(v->size()));
            for (size_t i = 0; i < v->size(); ++i)
                if (auto r = Value((*v)[i], key + std::to_string(i), write); !r) return r;
        } else if constexpr (xml::is_dict<V>::value) {
            if (!v) return Null(key);
            if (write) Prefs::SetInt(key, v->Count());
            Result<void> result;
            int i = 0;
            v->ForEach([&](const auto& k, const auto& val) {
                if (!result) return;
                result = Value(k, key + "_key_" + std::to_string(i), write);
                if (result) result = Value(val, key + "_value_" + std::to_string(i), write);
                ++i;
            });
            return result;
        } else if constexpr (is_ref<V>::value) {
            if (!v) return Null(key);
            return Save(*v, key, write);
        } else {
            return Save(v, key, write);
        }
        return Ok();
    }

    template <class R>
    Result<void> Load(R& r, const std::string& keyName, int depth) {
        if (depth > kMaxDepth) return Err("偏好数据嵌套过深：" + keyName, ErrorCode::invalid);
        Result<void> result;
        r.Fields([&](const char* name, auto& f) {
            using F = std::remove_cvref_t<decltype(f)>;
            if (!result) return;
            if constexpr (!is_own_class<R, F>())
                result = Read(f, FieldKey(keyName, R::kClass, xml::ClrName<F>(), name), depth + 1);
        });
        return result;
    }

    template <class V>
    Result<void> Read(V& v, const std::string& key, int depth) {
        if constexpr (std::is_same_v<V, int32_t>) {
            v = Prefs::GetInt(key, 0);
        } else if constexpr (std::is_same_v<V, float>) {
            v = Prefs::GetFloat(key, 0);
        } else if constexpr (std::is_same_v<V, Str>) {
            v = Str(Prefs::GetString(key, ""));
        } else if constexpr (std::is_same_v<V, bool>) {
            v = Prefs::GetInt(key, 0) == 1;
        } else if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, double>) {
            v = 0;
            std::string s = Prefs::GetString(key, "");
            if (!s.empty() && !xml::ParseScalar(s, v)) return Bad(key, s);
        } else if constexpr (std::is_same_v<V, DateTime>) {
            v = DateTime{};
            std::string s = Prefs::GetString(key, "");
            if (!s.empty() && !ParseDate(s, v)) return Bad(key, s);
        } else if constexpr (is_list<V>::value || is_arr<V>::value) {
            int n = Prefs::GetInt(key, 0);
            if (n > kMaxCount) return Err("偏好数据的数量过大：" + key, ErrorCode::invalid);
            std::vector<typename V::value_type> items(n > 0 ? static_cast<size_t>(n) : 0);
            for (size_t i = 0; i < items.size(); ++i)
                if (auto r = Read(items[i], key + std::to_string(i), depth + 1); !r) return r;
            v = V::New(std::move(items));
        } else if constexpr (xml::is_dict<V>::value) {
            using D = typename xml::ref_target<V>::type;
            int n = Prefs::GetInt(key, 0);
            if (n > kMaxCount) return Err("偏好数据的数量过大：" + key, ErrorCode::invalid);
            auto d = New<D>();
            for (int i = 0; i < n; ++i) {
                typename D::key_type k{};
                typename D::mapped_type val{};
                if (auto r = Read(k, key + "_key_" + std::to_string(i), depth + 1); !r) return r;
                if (auto r = Read(val, key + "_value_" + std::to_string(i), depth + 1); !r) return r;
                if (!d->Add(k, std::move(val)))
                    return Err("偏好数据的字典键重复：" + key, ErrorCode::invalid);
            }
            v = d;
        } else if constexpr (is_ref<V>::value) {
            auto r = New<typename xml::ref_target<V>::type>();
            if (auto res = Load(*r, key, depth); !res) return res;
            v = r;
        } else {
            v = V{};
            return Load(v, key, depth);
        }
        return Ok();
    }

    static Result<void> Null(const std::string& key) { return Err("空值无法保存：" + key); }
    static Result<void> Bad(const std::string& key, const std::string& text) {
        return Err("偏好数据无法读取：" + key + " = " + text, ErrorCode::invalid);
    }
    static bool ParseDate(const std::string& s, DateTime& v);

    std::set<const void*> onPath_;
};

}  // namespace fh
