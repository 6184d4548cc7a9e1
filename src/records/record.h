#pragma once
// The value kinds of saved records. Records are plain structs with public fields; every record, list,
// array, dictionary and string field has reference semantics and a null state distinct from empty, as the
// saved object graphs need: two fields can hold one object, and a save and a load keep that.
//
// Each record declares its stored fields once, in declaration order, with a member template
//
//     static constexpr const char* kClass = "效果";      // the class name in saved files
//     template <class F> void Fields(F&& f) { f("id", id); f("百分比", 百分比); f("l", l); }
//
// (and `static constexpr bool kStruct = true;` for value types, which are stored inline). The binary
// writer and reader, the XML store and the preference store all walk that list. A field left out of
// Fields is not stored. Loading never runs a constructor: a field the file lacks is 0, false or null.

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/datetime.h"

namespace fh {

// A reference to a record object (null when empty).
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... A>
Ref<T> New(A&&... a) {
    return std::make_shared<T>(std::forward<A>(a)...);
}

// A nullable, immutable string. Copies share one string object, so a saved string keeps its identity;
// comparisons are by value, and null is neither equal to "" nor to any text.
class Str {
public:
    Str() = default;
    Str(std::nullptr_t) {}
    Str(const char* s) : p_(s ? std::make_shared<const std::string>(s) : nullptr) {}
    Str(std::string s) : p_(std::make_shared<const std::string>(std::move(s))) {}
    Str(std::string_view s) : p_(std::make_shared<const std::string>(s)) {}
    explicit Str(std::shared_ptr<const std::string> p) : p_(std::move(p)) {}

    bool null() const { return !p_; }
    // The text, "" when null.
    const std::string& str() const { return p_ ? *p_ : empty(); }
    operator std::string_view() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    bool empty_or_null() const { return !p_ || p_->empty(); }
    const std::shared_ptr<const std::string>& ptr() const { return p_; }

    friend bool operator==(const Str& a, const Str& b) {
        if (a.null() || b.null()) return a.null() == b.null();
        return *a.p_ == *b.p_;
    }
    friend bool operator==(const Str& a, std::string_view b) { return !a.null() && *a.p_ == b; }
    friend bool operator==(const Str& a, const char* b) { return !a.null() && *a.p_ == b; }
    friend bool operator==(const Str& a, const std::string& b) { return !a.null() && *a.p_ == b; }
    friend std::string operator+(const Str& a, std::string_view b) { return a.str() + std::string(b); }
    friend std::string operator+(std::string_view a, const Str& b) { return std::string(a) + b.str(); }

private:
    static const std::string& empty() {
        static const std::string e;
        return e;
    }
    std::shared_ptr<const std::string> p_;
};

// System.Collections.Generic.List<T>: a nullable reference to a growable list.
template <class T>
class List : public std::shared_ptr<std::vector<T>> {
public:
    using Base = std::shared_ptr<std::vector<T>>;
    using value_type = T;
    List() = default;
    List(std::nullptr_t) {}
    explicit List(Base b) : Base(std::move(b)) {}
    static List New(std::initializer_list<T> v = {}) { return List(std::make_shared<std::vector<T>>(v)); }
    static List New(std::vector<T> v) { return List(std::make_shared<std::vector<T>>(std::move(v))); }
    // Count, 0 when null.
    int Count() const { return *this ? static_cast<int>((*this)->size()) : 0; }
};

// T[]: a nullable reference to a fixed-length array.
template <class T>
class Arr : public std::shared_ptr<std::vector<T>> {
public:
    using Base = std::shared_ptr<std::vector<T>>;
    using value_type = T;
    Arr() = default;
    Arr(std::nullptr_t) {}
    explicit Arr(Base b) : Base(std::move(b)) {}
    static Arr New(std::initializer_list<T> v) { return Arr(std::make_shared<std::vector<T>>(v)); }
    static Arr New(std::vector<T> v) { return Arr(std::make_shared<std::vector<T>>(std::move(v))); }
    static Arr Zeros(int n) { return Arr(std::make_shared<std::vector<T>>(static_cast<size_t>(n))); }
    int Length() const { return *this ? static_cast<int>((*this)->size()) : 0; }
};

// Trait helpers for code that walks field lists.
template <class T>
struct is_list : std::false_type {};
template <class T>
struct is_list<List<T>> : std::true_type {};
template <class T>
struct is_arr : std::false_type {};
template <class T>
struct is_arr<Arr<T>> : std::true_type {};
template <class T>
struct is_ref : std::false_type {};
template <class T>
struct is_ref<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept RecordType = requires(T& t) {
    { T::kClass } -> std::convertible_to<const char*>;
    t.Fields([](const char*, auto&) {});
};

template <class T>
constexpr bool is_struct_record() {
    if constexpr (requires { T::kStruct; }) return T::kStruct;
    return false;
}

}  // namespace fh
