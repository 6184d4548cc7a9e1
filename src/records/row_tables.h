#pragma once
// Read-only data tables exported from spreadsheets: a file of rows, each row one record of a row class,
// collected into a container record keyed by one of the row's fields and registered under the
// container's class name. The game ships the classes but loads no table; there is no writer.
//
// File (little-endian): row count (int32), key name length L (int32), the key field's name (L bytes of
// UTF-8), then the rows back to back, each field of the row class in declaration order: int32 4 bytes,
// float 4 bytes, bool 1 byte (not 0 is true), text an int32 byte count and UTF-8; other field types take
// no bytes. Bytes after the last row are ignored. Every length and count is checked against the bytes
// left, so a damaged file is an error and never reads or allocates past the file.

#include <any>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "records/record.h"
#include "records/serializer_dictionary.h"

namespace fh {

struct SkillDesc {
    static constexpr const char* kClass = "SkillDesc";
    int id = 0, mode1 = 0, mode2 = 0;
    Str desc1, desc2, desc3;
    int min = 0, max = 0, judge = 0, color = 0, mmax = 0;

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("mode1", mode1);
        f("mode2", mode2);
        f("desc1", desc1);
        f("desc2", desc2);
        f("desc3", desc3);
        f("min", min);
        f("max", max);
        f("judge", judge);
        f("color", color);
        f("mmax", mmax);
    }
};

struct CityInfo {
    static constexpr const char* kClass = "CityInfo";
    int id = 0;
    float 位置x = 0, 位置y = 0;
    Str nameX;
    int 状态 = 0, 所属 = 0, 兵力 = 0, 兵力上限 = 0, 人口 = 0, 城防 = 0, 最大城防 = 0;
    float 城防效率 = 0, 城防回复 = 0;
    int 等级 = 0, 地区 = 0, 类型 = 0, 人口上限 = 0;

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("位置x", 位置x);
        f("位置y", 位置y);
        f("nameX", nameX);
        f("状态", 状态);
        f("所属", 所属);
        f("兵力", 兵力);
        f("兵力上限", 兵力上限);
        f("人口", 人口);
        f("城防", 城防);
        f("最大城防", 最大城防);
        f("城防效率", 城防效率);
        f("城防回复", 城防回复);
        f("等级", 等级);
        f("地区", 地区);
        f("类型", 类型);
        f("人口上限", 人口上限);
    }
};

struct SkillDescContainer {
    static constexpr const char* kClass = "SkillDescContainer";
    Dict<int, Ref<SkillDesc>> dataDic = New<SerizlizerDictionary<int, Ref<SkillDesc>>>();

    template <class F>
    void Fields(F&& f) {
        f("dataDic", dataDic);
    }
};

namespace rowtable {

// Bytes of a table file, read front to back; every read checks what is left.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : b_(bytes) {}
    bool I32(int32_t& v);
    bool F32(float& v);
    bool Bool(bool& v);
    // A text of a checked byte count; invalid UTF-8 becomes U+FFFD.
    bool Text(Str& v, std::string& why);
    bool Skip(size_t n) {
        if (n > left()) return false;
        pos_ += n;
        return true;
    }
    size_t left() const { return b_.size() - pos_; }
    size_t pos() const { return pos_; }

  private:
    std::string_view b_;
    size_t pos_ = 0;
};

// Table files are a few kilobytes; anything beyond this is not one.
constexpr size_t kMaxFileBytes = 64u << 20;

std::string Truncated(size_t pos, const char* what);

template <class K>
Result<void> DecodeRow(Cursor& c, K& row) {
    std::string why;
    row.Fields([&](const char* name, auto& v) {
        if (!why.empty()) return;
        using V = std::remove_cvref_t<decltype(v)>;
        bool ok = true;
        if constexpr (std::is_same_v<V, int32_t>)
            ok = c.I32(v);
        else if constexpr (std::is_same_v<V, float>)
            ok = c.F32(v);
        else if constexpr (std::is_same_v<V, bool>)
            ok = c.Bool(v);
        else if constexpr (std::is_same_v<V, Str>) {
            if (!c.Text(v, why)) why = "字段 " + std::string(name) + "：" + why;
            return;
        }
        if (!ok) why = Truncated(c.pos(), name);
    });
    if (!why.empty()) return Err(why, ErrorCode::invalid);
    return Ok();
}

// Whether K has a field of type Key named `name`; `found` tells whether the name exists at all.
template <class Key, class K>
bool KeyField(K& row, std::string_view name, bool& found, Key* out) {
    bool typed = false;
    row.Fields([&](const char* n, auto& v) {
        if (found || name != n) return;
        found = true;
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Key>) {
            typed = true;
            if (out) *out = v;
        }
    });
    return typed;
}

}  // namespace rowtable

class RowTables {
  public:
    static RowTables& Instance();

    // The package's table folder: package data folder + "/Binary/".
    static fs::path DATA_BINARY_PATH();

    // Loads DATA_BINARY_PATH + (nameX, or K's class name when "") + ".qbxw" into a new T and registers it
    // under T's class name. A missing file loads and registers nothing; a damaged one is an error and
    // leaves the registry as it was.
    template <class T, class K>
    Result<void> LoadTable(std::string_view nameX = "") {
        std::string name = nameX.empty() ? std::string(K::kClass) : std::string(nameX);
        return LoadTableFile<T, K>(DATA_BINARY_PATH() / (name + ".qbxw"));
    }

    template <class T, class K>
    Result<void> LoadTableFile(const fs::path& path) {
        std::error_code ec;
        if (auto size = fs::file_size(path, ec); !ec && size > rowtable::kMaxFileBytes)
            return Err(path.string() + "：行表文件过大", ErrorCode::invalid);
        auto bytes = ReadFile(path);
        if (!bytes) return bytes.code() == ErrorCode::missing ? Ok() : Result<void>(bytes.error());
        auto table = Decode<T, K>(*bytes);
        if (!table) return Err(path.string() + "：" + table.message(), ErrorCode::invalid);
        tableDic[T::kClass] = table.value();
        return Ok();
    }

    // The container registered under T's class name; null when none is, or when it is not a T.
    template <class T>
    Ref<T> GetTable() const {
        auto it = tableDic.find(T::kClass);
        if (it == tableDic.end()) return nullptr;
        if (const Ref<T>* p = std::any_cast<Ref<T>>(&it->second)) return *p;
        return nullptr;
    }

    // Decodes a whole table file into a new container.
    template <class T, class K>
    static Result<Ref<T>> Decode(std::string_view bytes) {
        using Dic = typename std::remove_cvref_t<decltype(*std::declval<T&>().dataDic)>;
        using Key = typename Dic::key_type;
        if (bytes.size() > rowtable::kMaxFileBytes) return Err("行表文件过大", ErrorCode::invalid);
        rowtable::Cursor c(bytes);
        int32_t count = 0, keyLen = 0;
        if (!c.I32(count)) return Err(rowtable::Truncated(c.pos(), "行数"), ErrorCode::invalid);
        if (!c.I32(keyLen)) return Err(rowtable::Truncated(c.pos(), "键名长度"), ErrorCode::invalid);
        if (keyLen < 0 || static_cast<size_t>(keyLen) > c.left())
            return Err("键名长度 " + std::to_string(keyLen) + " 超出文件", ErrorCode::invalid);
        std::string keyName(bytes.substr(c.pos(), static_cast<size_t>(keyLen)));
        c.Skip(static_cast<size_t>(keyLen));
        {
            K probe{};
            bool found = false;
            if (!rowtable::KeyField<Key>(probe, keyName, found, nullptr))
                return Err(found ? "键字段 " + keyName + " 的类型与容器的键不符"
                                 : std::string(K::kClass) + " 没有字段 " + keyName,
                           ErrorCode::invalid);
        }
        auto table = New<T>();
        if (!table->dataDic) table->dataDic = New<Dic>();
        for (int32_t i = 0; i < count; ++i) {
            auto row = New<K>();
            if (auto r = rowtable::DecodeRow(c, *row); !r)
                return Err("第 " + std::to_string(i + 1) + " 行：" + r.message(), ErrorCode::invalid);
            bool found = false;
            Key key{};
            rowtable::KeyField<Key>(*row, keyName, found, &key);
            if (!table->dataDic->Add(key, row))
                return Err("第 " + std::to_string(i + 1) + " 行的键重复", ErrorCode::invalid);
        }
        return table;
    }

    std::map<std::string, std::any> tableDic;
};

}  // namespace fh
