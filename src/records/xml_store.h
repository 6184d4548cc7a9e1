#pragma once
// The XML store: a record written as the document the class library's XML serializer writes for its
// class, and read back. Fields are elements named after the field, in declaration order; a null text,
// list, record or dictionary field is left out; list items are elements named after the item's type
// ("int", "string", the record's class, "ArrayOfInt" ...) and a null item is `xsi:nil`. A dictionary
// field holds its entries one after another, each key and each value written as the serializer writes a
// document root of its type (`<int>5</int>`), with no element around an entry.
//
// Reading builds the record with its constructor, as the serializer does, and overwrites the fields the
// file holds; a list read from the file replaces the constructor's list instead of being appended to it.
// A damaged document, a value of the wrong form, a repeated dictionary key, a cycle or a nesting deeper
// than kMaxDepth is an error; nothing is read past it.

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "records/record.h"
#include "records/serializer_dictionary.h"

namespace fh {

namespace xml {

template <class T>
struct is_dict : std::false_type {};
template <class K, class V>
struct is_dict<Dict<K, V>> : std::true_type {};

inline constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";
inline constexpr int kMaxDepth = 256;
// XML files of records are small; anything beyond this is not one.
inline constexpr size_t kMaxFileBytes = 64u << 20;

template <class T>
struct ref_target {};
template <class T>
struct ref_target<std::shared_ptr<T>> {
    using type = T;
};

// The field types a record may hold.
template <class T>
constexpr bool is_scalar_v =
    std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, DateTime>;

// The class library's type name (Type.Name): Int32, Single, List`1, Int32[], the record's class.
template <class T>
std::string ClrName() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "DateTime";
    else if constexpr (std::is_same_v<T, Str>)
        return "String";
    else if constexpr (is_list<T>::value)
        return "List`1";
    else if constexpr (is_arr<T>::value)
        return ClrName<typename T::value_type>() + "[]";
    else if constexpr (is_dict<T>::value)
        return "SerizlizerDictionary`2";
    else if constexpr (is_ref<T>::value)
        return std::string(ref_target<T>::type::kClass);
    else
        return std::string(T::kClass);
}

// The serializer's name for a type used as a generic argument: Int32, ListOfInt32, ...
template <class T>
std::string ArgName() {
    if constexpr (is_list<T>::value || is_arr<T>::value)
        return "ArrayOf" + ArgName<typename T::value_type>();
    else if constexpr (is_dict<T>::value) {
        using D = typename ref_target<T>::type;
        return "SerizlizerDictionaryOf" + ArgName<typename D::key_type>() +
               ArgName<typename D::mapped_type>();
    } else
        return ClrName<T>();
}

// The element the serializer writes for a document root (or a list item) of type T.
template <class T>
std::string RootName() {
    if constexpr (std::is_same_v<T, int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "dateTime";
    else if constexpr (std::is_same_v<T, Str>)
        return "string";
    else if constexpr (is_list<T>::value || is_arr<T>::value) {
        std::string item = RootName<typename T::value_type>();
        if (!item.empty() && item[0] >= 'a' && item[0] <= 'z')
            item[0] = static_cast<char>(item[0] - 'a' + 'A');
        return "ArrayOf" + item;
    } else if constexpr (is_dict<T>::value)
        return ArgName<T>();
    else
        return ClrName<T>();
}

// Texts of the scalar values, as the serializer writes and reads them.
std::string FormatScalar(int32_t v);
std::string FormatScalar(int64_t v);
std::string FormatScalar(float v);
std::string FormatScalar(double v);
std::string FormatScalar(bool v);
std::string FormatScalar(const DateTime& v);
bool ParseScalar(std::string_view s, int32_t& v);
bool ParseScalar(std::string_view s, int64_t& v);
bool ParseScalar(std::string_view s, float& v);
bool ParseScalar(std::string_view s, double& v);
bool ParseScalar(std::string_view s, bool& v);
bool ParseScalar(std::string_view s, DateTime& v);
// Whether every character of s can stand in an XML 1.0 document.
bool IsXmlText(std::string_view s);
bool IsNil(const pugi::xml_node& el);
void MarkNil(pugi::xml_node el, bool declare);
void DeclareNamespaces(pugi::xml_node el);

// How an element is written when its value is null.
enum class Place { field, item, root };

class Writer {
  public:
    std::string error;

    template <class T>
    void Element(pugi::xml_node parent, const char* name, const T& v, Place place) {
        if (!error.empty()) return;
        if (IsNull(v)) {
            if (place == Place::field) return;
            MarkNil(parent.append_child(name), place == Place::root);
            return;
        }
        pugi::xml_node el = parent.append_child(name);
        if (place == Place::root && !std::is_same_v<T, Str> && !is_scalar_v<T>) DeclareNamespaces(el);
        Content(el, v);
    }

    template <class T>
    void Content(pugi::xml_node el, const T& v) {
        if constexpr (is_scalar_v<T>) {
            el.text().set(FormatScalar(v).c_str());
        } else if constexpr (std::is_same_v<T, Str>) {
            if (!IsXmlText(v.str())) {
                error = "文字含有 XML 不能保存的字符：" + std::string(el.name());
                return;
            }
            if (!v.str().empty()) el.text().set(v.c_str());
        } else if constexpr (is_list<T>::value || is_arr<T>::value) {
            const std::string item = RootName<typename T::value_type>();
            for (const auto& x : *v) Element(el, item.c_str(), x, Place::item);
        } else if constexpr (is_dict<T>::value) {
            WriteDictionary(el, *v);
        } else if constexpr (is_ref<T>::value) {
            Record(el, *v);
        } else {
            Record(el, v);
        }
    }

    // The entries of a dictionary into the element opened for it: key, value, key, value ...
    template <class K, class V>
    void WriteDictionary(pugi::xml_node el, const SerizlizerDictionary<K, V>& d) {
        const std::string kn = RootName<K>(), vn = RootName<V>();
        d.ForEach([&](const K& k, const V& val) {
            Element(el, kn.c_str(), k, Place::root);
            Element(el, vn.c_str(), val, Place::root);
        });
    }

  private:
    template <class T>
    static bool IsNull(const T& v) {
        if constexpr (std::is_same_v<T, Str>)
            return v.null();
        else if constexpr (is_list<T>::value || is_arr<T>::value || is_ref<T>::value)
            return !v;
        else
            return false;
    }

    template <class R>
    void Record(pugi::xml_node el, const R& r) {
        // The serializer refuses a cycle; following it would never end.
        if (!onPath_.insert(&r).second) {
            error = "数据中有循环引用：" + std::string(R::kClass);
            return;
        }
        const_cast<R&>(r).Fields(
            [&](const char* name, const auto& f) { Element(el, name, f, Place::field); });
        onPath_.erase(&r);
    }

    std::set<const void*> onPath_;
};

class Reader {
  public:
    std::string error;

    // Reads `el` into v.
    template <class T>
    void Element(const pugi::xml_node& el, T& v, int depth = 0) {
        if (!error.empty()) return;
        if (depth > kMaxDepth) {
            error = "XML 嵌套过深";
            return;
        }
        if (IsNil(el)) {
            if constexpr (std::is_same_v<T, Str> || is_list<T>::value || is_arr<T>::value || is_ref<T>::value)
                v = T{};
            return;
        }
        if constexpr (is_scalar_v<T>) {
            if (!ParseScalar(el.text().get(), v))
                Fail(el, "无法读取的值“" + std::string(el.text().get()) + "”");
        } else if constexpr (std::is_same_v<T, Str>) {
            v = Str(std::string(el.text().get()));
        } else if constexpr (is_list<T>::value || is_arr<T>::value) {
            using E = typename T::value_type;
            std::vector<E> items;
            for (pugi::xml_node c = el.first_child(); c && error.empty(); c = c.next_sibling()) {
                if (c.type() != pugi::node_element) continue;
                E x{};
                Element(c, x, depth + 1);
                items.push_back(std::move(x));
            }
            v = T::New(std::move(items));
        } else if constexpr (is_dict<T>::value) {
            auto d = New<typename ref_target<T>::type>();
            ReadDictionary(el, *d, depth);
            v = d;
        } else if constexpr (is_ref<T>::value) {
            auto r = New<typename ref_target<T>::type>();
            Record(el, *r, depth);
            v = r;
        } else {
            Record(el, v, depth);
        }
    }

    // The entries written by Writer::WriteDictionary, added to d in file order. A repeated key is an
    // error; the entries before it stay.
    template <class K, class V>
    void ReadDictionary(const pugi::xml_node& el, SerizlizerDictionary<K, V>& d, int depth = 0) {
        const std::string kn = RootName<K>(), vn = RootName<V>();
        pugi::xml_node c = NextElement(el.first_child());
        while (c && error.empty()) {
            if (kn != c.name()) return Fail(c, "应为 <" + kn + ">");
            K k{};
            Element(c, k, depth + 1);
            pugi::xml_node vc = NextElement(c.next_sibling());
            if (!vc) return Fail(c, "键之后缺少值");
            if (vn != vc.name()) return Fail(vc, "应为 <" + vn + ">");
            V val{};
            Element(vc, val, depth + 1);
            if (!error.empty()) return;
            if (!d.Add(k, std::move(val))) return Fail(c, "字典的键重复");
            c = NextElement(vc.next_sibling());
        }
    }

  private:
    static pugi::xml_node NextElement(pugi::xml_node n) {
        while (n && n.type() != pugi::node_element) n = n.next_sibling();
        return n;
    }

    void Fail(const pugi::xml_node& el, const std::string& why) {
        if (error.empty()) error = "<" + std::string(el.name()) + ">：" + why;
    }

    template <class R>
    void Record(const pugi::xml_node& el, R& r, int depth) {
        r.Fields([&](const char* name, auto& f) {
            if (!error.empty()) return;
            pugi::xml_node c = el.child(name);
            if (c) Element(c, f, depth + 1);
        });
    }
};

// The dictionary's XML-serializable operations: WriteXml writes the entries into the element the caller
// opened for the dictionary; ReadXml adds the entries held by the dictionary's element (none when it is
// empty). GetSchema gives no schema.
template <class K, class V>
Result<void> WriteXml(pugi::xml_node el, const SerizlizerDictionary<K, V>& d) {
    Writer w;
    w.WriteDictionary(el, d);
    if (!w.error.empty()) return Err(w.error);
    return Ok();
}
template <class K, class V>
Result<void> ReadXml(const pugi::xml_node& el, SerizlizerDictionary<K, V>& d) {
    Reader r;
    r.ReadDictionary(el, d);
    if (!r.error.empty()) return Err(r.error, ErrorCode::invalid);
    return Ok();
}
inline std::nullptr_t GetSchema() {
    return nullptr;
}

// A whole document for `data`, rooted at its class's element, as the serializer writes it.
template <class T>
Result<std::string> ToDocument(const Ref<T>& data) {
    if (!data) return Err("没有可保存的数据");
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    Writer w;
    w.Element(doc, RootName<Ref<T>>().c_str(), data, Place::root);
    if (!w.error.empty()) return Err(w.error);
    struct Sink : pugi::xml_writer {
        std::string out;
        void write(const void* p, size_t n) override { out.append(static_cast<const char*>(p), n); }
    } sink;
    doc.save(sink, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(sink.out);
}

// Parses a document and checks that its root is T's element.
Result<void> ParseDocument(std::string_view text, pugi::xml_document& doc, const std::string& rootName);

template <class T>
Result<Ref<T>> FromDocument(std::string_view text) {
    pugi::xml_document doc;
    const std::string root = RootName<Ref<T>>();
    if (auto r = ParseDocument(text, doc, root); !r) return r.error();
    Ref<T> out;
    Reader rd;
    rd.Element(doc.document_element(), out);
    if (!rd.error.empty()) return Err("XML 数据有误：" + rd.error, ErrorCode::invalid);
    if (!out) out = New<T>();
    return out;
}

}  // namespace xml

// Writes and reads records as XML files. SaveData and LoadData use the private data folder (loading
// falls back to the package's data folder); SaveData1 writes the package's "Xml/" folder and LoadData1
// reads the private "Xml/" folder first. A missing file loads as a new record with its constructor's
// values. Files are replaced atomically; no folder is created.
class XmlDataMgr {
  public:
    static XmlDataMgr& Instance();

    template <RecordType T>
    Result<void> SaveData(const Ref<T>& data, std::string_view fileName) {
        return Save(SavePath(fileName), data);
    }
    template <RecordType T>
    Result<void> SaveData1(const Ref<T>& data, std::string_view fileName) {
        return Save(SavePath1(fileName), data);
    }
    template <RecordType T>
    Result<Ref<T>> LoadData(std::string_view fileName) {
        return Load<T>(LoadPaths(fileName));
    }
    template <RecordType T>
    Result<Ref<T>> LoadData1(std::string_view fileName) {
        return Load<T>(LoadPaths1(fileName));
    }

    static fs::path SavePath(std::string_view fileName);
    static fs::path SavePath1(std::string_view fileName);
    static std::vector<fs::path> LoadPaths(std::string_view fileName);
    static std::vector<fs::path> LoadPaths1(std::string_view fileName);

  private:
    XmlDataMgr() = default;

    template <class T>
    Result<void> Save(const fs::path& path, const Ref<T>& data) {
        LogPath(path);
        auto text = xml::ToDocument(data);
        if (!text) return Err("保存失败：" + path.string() + "（" + text.message() + "）");
        return WriteFileAtomic(path, *text);
    }
    template <class T>
    Result<Ref<T>> Load(const std::vector<fs::path>& paths) {
        auto file = ReadFirst(paths);
        if (!file) return file.error();
        if (!file->has_value()) return New<T>();
        auto r = xml::FromDocument<T>((*file)->second);
        if (!r) return Err((*file)->first.string() + "：" + r.message(), ErrorCode::invalid);
        return r;
    }
    static void LogPath(const fs::path& path);
    // The path and text of the first existing file; none when no file exists.
    static Result<std::optional<std::pair<fs::path, std::string>>> ReadFirst(
        const std::vector<fs::path>& paths);
};

}  // namespace fh
