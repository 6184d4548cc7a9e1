#pragma once
// How the C++ value kinds of saved records map to the format's types and the class library's type names.

#include <string>
#include <type_traits>

#include "records/nrbf/config.h"
#include "records/nrbf/model.h"
#include "records/record.h"
#include "records/serializer_dictionary.h"

namespace fh::nrbf {

template <class T>
struct is_dict : std::false_type {};
template <class K, class V>
struct is_dict<std::shared_ptr<SerizlizerDictionary<K, V>>> : std::true_type {};

template <class T>
constexpr bool kIsPrim = std::is_arithmetic_v<T> && (sizeof(T) <= 8) && !std::is_same_v<T, char>;

// A reference to a record class (not a dictionary, which is a Ref too).
template <class T>
constexpr bool kIsRecordRef = [] {
    if constexpr (is_ref<T>::value && !is_dict<T>::value) return RecordType<typename T::element_type>;
    return false;
}();

template <class T>
constexpr bool kIsStruct = [] {
    if constexpr (RecordType<T>) return is_struct_record<T>();
    return false;
}();

template <class T>
constexpr Prim PrimOf() {
    if constexpr (std::is_same_v<T, bool>)
        return Prim::Boolean;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? Prim::Single : Prim::Double;
    else if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 1   ? Prim::SByte
               : sizeof(T) == 2 ? Prim::Int16
               : sizeof(T) == 4 ? Prim::Int32
                                : Prim::Int64;
    else
        return sizeof(T) == 1   ? Prim::Byte
               : sizeof(T) == 2 ? Prim::UInt16
               : sizeof(T) == 4 ? Prim::UInt32
                                : Prim::UInt64;
}

inline const char* CoreName(Prim p) {
    switch (p) {
        case Prim::Boolean:
            return "System.Boolean";
        case Prim::Byte:
            return "System.Byte";
        case Prim::SByte:
            return "System.SByte";
        case Prim::Int16:
            return "System.Int16";
        case Prim::UInt16:
            return "System.UInt16";
        case Prim::Int32:
            return "System.Int32";
        case Prim::UInt32:
            return "System.UInt32";
        case Prim::Int64:
            return "System.Int64";
        case Prim::UInt64:
            return "System.UInt64";
        case Prim::Single:
            return "System.Single";
        case Prim::Double:
            return "System.Double";
        case Prim::DateTime:
            return "System.DateTime";
        default:
            return "System.Object";
    }
}

// Whether the type lives in the game's library (records, dictionaries, arrays of them).
template <class T>
constexpr bool InGameLibrary() {
    if constexpr (is_arr<T>::value)
        return InGameLibrary<typename T::value_type>();
    else if constexpr (is_list<T>::value)
        return false;
    else if constexpr (is_dict<T>::value || kIsRecordRef<T> || kIsStruct<T>)
        return true;
    else
        return false;
}

template <class T>
std::string FullName();

// "Name, Library": the form of a generic type argument.
template <class T>
std::string QualifiedName() {
    return FullName<T>() + ", " + (InGameLibrary<T>() ? kGameLibrary : kCoreLibrary);
}

template <class K, class V>
std::string DictName() {
    return "SerizlizerDictionary`2[[" + QualifiedName<K>() + "],[" + QualifiedName<V>() + "]]";
}

template <class T>
std::string FullName() {
    if constexpr (kIsPrim<T>)
        return CoreName(PrimOf<T>());
    else if constexpr (std::is_same_v<T, DateTime>)
        return "System.DateTime";
    else if constexpr (std::is_same_v<T, Str>)
        return "System.String";
    else if constexpr (is_list<T>::value)
        return "System.Collections.Generic.List`1[[" + QualifiedName<typename T::value_type>() + "]]";
    else if constexpr (is_arr<T>::value)
        return FullName<typename T::value_type>() + "[]";
    else if constexpr (is_dict<T>::value)
        return DictName<typename T::element_type::key_type, typename T::element_type::mapped_type>();
    else if constexpr (kIsRecordRef<T>)
        return T::element_type::kClass;
    else if constexpr (kIsStruct<T>)
        return T::kClass;
    else
        static_assert(sizeof(T) == 0, "not a stored value kind");
}

// Library id placeholder in TypeInfo: the writer puts the game library's id in its place.
inline constexpr int32_t kGameLibraryRef = -1;

inline TypeInfo ClassType(std::string name, bool game) {
    TypeInfo t;
    t.type = game ? BinType::Class : BinType::SystemClass;
    t.className = std::move(name);
    t.library = game ? kGameLibraryRef : 0;
    return t;
}

// The slot type of an array field, or of a list's backing array, of element type E.
template <class E>
TypeInfo ArrayType() {
    TypeInfo t;
    if constexpr (kIsPrim<E>) {
        t.type = BinType::PrimitiveArray;
        t.prim = PrimOf<E>();
    } else if constexpr (std::is_same_v<E, Str>) {
        t.type = BinType::StringArray;
    } else {
        t = ClassType(FullName<E>() + "[]", InGameLibrary<E>());
    }
    return t;
}

// The slot type of a field or element of type T.
template <class T>
TypeInfo Describe() {
    TypeInfo t;
    if constexpr (kIsPrim<T>) {
        t.type = BinType::Primitive;
        t.prim = PrimOf<T>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        t.type = BinType::Primitive;
        t.prim = Prim::DateTime;
    } else if constexpr (std::is_same_v<T, Str>) {
        t.type = BinType::String;
    } else if constexpr (is_arr<T>::value) {
        t = ArrayType<typename T::value_type>();
    } else {
        t = ClassType(FullName<T>(), InGameLibrary<T>());
    }
    return t;
}

// Sets a stored field to what an object that no constructor ran would hold.
template <class T>
void ZeroField(T& v) {
    if constexpr (kIsStruct<T>) {
        v.Fields([](const char*, auto& f) { ZeroField(f); });
    } else {
        v = T{};
    }
}

template <class T>
void ZeroFields(T& r) {
    r.Fields([](const char*, auto& f) { ZeroField(f); });
}

inline constexpr const char* kListPrefix = "System.Collections.Generic.List`1";
inline constexpr const char* kDictPrefix = "SerizlizerDictionary`2";
inline constexpr const char* kPairPrefix = "System.Collections.Generic.KeyValuePair`2";
inline constexpr const char* kComparerPrefix = "System.Collections.Generic.GenericEqualityComparer`1";

}  // namespace fh::nrbf
