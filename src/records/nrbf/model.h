#pragma once
// The generic object model of a saved stream: every object record with its id, class metadata and slots,
// checked against the format's rules but not yet bound to the game's records. Parse() builds it; the
// binder (bind.h) turns it into records; tests and tools read it directly.

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"
#include "records/nrbf/config.h"
#include "records/nrbf/flat_map.h"
#include "records/nrbf/wire.h"

namespace fh::nrbf {

// The record type byte.
enum Rec : uint8_t {
    kHeader = 0x00,
    kClassWithId = 0x01,
    kSystemClassWithMembers = 0x02,
    kClassWithMembers = 0x03,
    kSystemClassWithMembersAndTypes = 0x04,
    kClassWithMembersAndTypes = 0x05,
    kString = 0x06,
    kBinaryArray = 0x07,
    kPrimitiveTyped = 0x08,
    kReference = 0x09,
    kNull = 0x0A,
    kMessageEnd = 0x0B,
    kLibrary = 0x0C,
    kNull256 = 0x0D,
    kNullMultiple = 0x0E,
    kArrayPrimitive = 0x0F,
    kArrayObject = 0x10,
    kArrayString = 0x11,
    kMethodCall = 0x15,
    kMethodReturn = 0x16,
};

enum class BinType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The type of a slot: a member's type or an array's element type.
struct TypeInfo {
    BinType type = BinType::Object;
    Prim prim = Prim::Int32;  // Primitive, PrimitiveArray
    std::string className;    // SystemClass, Class
    int32_t library = 0;      // Class
};

struct ClassInfo {
    std::string name;
    int32_t library = 0;  // 0 for core-library classes (no library record)
    std::vector<std::string> members;
    std::vector<TypeInfo> types;
};

// One slot. Null runs in arrays stay runs, so a long run costs one entry.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference, Inline, NullRun };
    Kind kind = Kind::Null;
    Prim prim = Prim::Int32;  // Primitive
    // Inline: index into Graph::objects; Reference: the same, once the reader has checked the reference;
    // NullRun: the count.
    uint32_t n = 0;
    // Primitive: the raw little-endian value (Char: the code unit; Decimal: index into Graph::decimals);
    // Reference: the object id.
    uint64_t bits = 0;

    int32_t ref() const { return static_cast<int32_t>(bits); }
};

enum class ObjKind : uint8_t { Class, String, PrimitiveArray, ObjectArray, StringArray, BinaryArray };

// The header of a BinaryArray record.
struct ArrayShape {
    uint8_t arrayType = 0;  // 0 single, 1 jagged, 2 rectangular
    std::vector<int32_t> lengths;
    TypeInfo element;
};

struct Object {
    ObjKind kind = ObjKind::Class;
    Prim prim = Prim::Int32;  // PrimitiveArray
    int32_t id = 0;           // negative for structs written inline
    uint32_t info = 0;        // Class: index into Graph::classes; BinaryArray: index into Graph::arrays
    int64_t length = 0;       // arrays: number of elements
    // String: the text. PrimitiveArray of a fixed-size type: the values as on the wire; of Char: the UTF-16
    // code units, two bytes each, little-endian. Decimal arrays keep their elements in slots. Points into
    // the stream's bytes (or, for Char arrays, into the graph), which the graph keeps alive.
    std::string_view data;
    std::span<const Value> slots;  // class members in member order, or array elements
    uint32_t firstSlot = 0;        // where slots start in the graph's one slot table
};

struct Graph {
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    // Objects point into the graph's own tables.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    int32_t root = 0;
    std::vector<Object> objects;                      // in stream order, inline structs included
    std::vector<std::unique_ptr<ClassInfo>> classes;  // kept where they are while nested records add more
    std::deque<ArrayShape> arrays;
    std::vector<std::string> decimals;
    std::unordered_map<int32_t, std::string> libraries;
    FlatMap<int32_t, uint32_t> byId;   // positive object ids
    std::vector<Value> slotTable;      // every object's slots, one object after another
    std::vector<uint8_t> bytes;        // the stream, when the graph owns a copy
    std::deque<std::string> charData;  // Char arrays as UTF-16

    // The object with a positive id, or null.
    const Object* Find(int32_t id) const;
    const Object& Root() const { return *Find(root); }
    const ClassInfo& ClassOf(const Object& o) const { return *classes[o.info]; }
    // The slot of a class member, or null when the class has no such member.
    const Value* Member(const Object& o, std::string_view name) const;
    // The object a Reference or Inline value names, or null.
    const Object* Target(const Value& v) const;
    // Empties the graph, keeping the memory of its tables for the next stream.
    void Clear();
    // The type of element slots of an array object.
    const TypeInfo& ElementType(const Object& o) const;
    // Calls f(const Value&) once per element, null runs expanded, for at most `limit` elements; primitive
    // arrays yield Primitive values.
    template <class F>
    void ForEachElement(const Object& o, F&& f, int64_t limit = std::numeric_limits<int64_t>::max()) const;
    // A primitive value decoded as a signed or unsigned integer, a float, or a double.
    static int64_t AsInt(const Value& v);
    static double AsDouble(const Value& v);
};

// A readable dump of the model, one object per block (the first 1000 elements of an array), for test
// messages and for looking into a saved file.
std::string Listing(const Graph& g);

// The bounds a stream must keep; the defaults are the game's (config.h), tests use smaller ones.
struct Limits {
    size_t maxFileBytes = kMaxFileBytes;
    size_t maxObjects = kMaxObjects;
    int64_t maxArrayElements = kMaxArrayElements;
    int64_t maxTotalElements = kMaxTotalElements;
    int64_t maxSlots = kMaxSlots;
    int maxDepth = kMaxDepth;
};

// Reads a whole stream. Never reads past the data, never allocates beyond the limits.
Result<Graph> Parse(std::span<const uint8_t> data, const Limits& limits = {});
// The same, with strings and arrays left in `data`, which must outlive the graph; the graph is built in
// `reuse`'s tables.
Result<Graph> ParseInPlace(std::span<const uint8_t> data, const Limits& limits = {}, Graph reuse = {});

template <class F>
void Graph::ForEachElement(const Object& o, F&& f, int64_t limit) const {
    if (o.kind == ObjKind::PrimitiveArray && o.prim != Prim::Decimal) {
        int size = o.prim == Prim::Char ? 2 : FixedSize(o.prim);
        Value v;
        v.kind = Value::Kind::Primitive;
        v.prim = o.prim;
        for (int64_t i = 0; i < o.length && i < limit; ++i) {
            v.bits = GetLE(reinterpret_cast<const uint8_t*>(o.data.data()) + i * size, size);
            f(v);
        }
        return;
    }
    const Value null;
    int64_t done = 0;
    for (const Value& v : o.slots) {
        if (v.kind == Value::Kind::NullRun) {
            for (uint32_t i = 0; i < v.n && done < limit; ++i, ++done) f(null);
        } else if (done < limit) {
            f(v);
            ++done;
        }
        if (done >= limit) return;
    }
}

}  // namespace fh::nrbf
