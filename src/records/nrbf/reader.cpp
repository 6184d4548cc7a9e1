// Parses a stream into the generic model, then checks every reference and slot type.

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "records/nrbf/config.h"
#include "records/nrbf/model.h"

namespace fh::nrbf {

namespace {

// These are the record types ObjectRecord has a case for. A type added here needs a case there as
// well, or it ends in that switch's failing default.
bool IsObjectRecord(uint8_t r) {
    switch (r) {
        case kClassWithId:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
        case kString:
        case kBinaryArray:
        case kArrayPrimitive:
        case kArrayObject:
        case kArrayString:
            return true;
        default:
            return false;
    }
}

// Reads the stream in one pass. Stream takes the top-level records, ObjectRecord reads one object,
// and its slots go through Members or Elements, QuickSlot and Slot, which calls ObjectRecord again
// for a nested record. A false return means that an error was noted and travels straight up to
// Run. Run gives the graph away, so a Parser serves for one stream.
class Parser {
  public:
    // ObjectRecord uses one scratch buffer per depth from 0 to maxDepth, so maxDepth + 2 buffers
    // cover them. The outer vector is never resized afterwards: each open record holds a reference
    // into it while nested records are read.
    Parser(std::span<const uint8_t> data, const Limits& limits, bool copy, Graph reuse)
        : c_(data), limits_(limits), g_(std::move(reuse)),
          scratch_(static_cast<size_t>(std::max(limits.maxDepth, 0)) + 2) {
        g_.Clear();
        // The cursor moves to the copy before anything is read, so that the text views stored in
        // objects point into memory the graph itself owns.
        if (copy) {
            g_.bytes.assign(data.begin(), data.end());
            c_ = Cursor(g_.bytes);
        }
        // A typical object has a handful of slots and takes a few dozen bytes.
        g_.objects.reserve(std::min<size_t>(data.size() / 32, limits.maxObjects));
        // The estimates only save reallocations and are capped by the limits: 3200 bytes reserve
        // 100 objects and 533 slots, and the tables still grow when that is too few.
        g_.slotTable.reserve(std::min<size_t>(data.size() / 6, static_cast<size_t>(limits.maxSlots)));
        // The map stays at most three quarters full, so 100 ids lead to 256 places: 101 * 4 = 404
        // is more than 128 * 3 = 384.
        g_.byId.Reserve(std::min<size_t>(data.size() / 32, limits.maxObjects));
    }

    // During reading slotTable may reallocate, so an object only notes firstSlot, with its count
    // in counts_. The spans are made once Stream is done, and before Check, which takes the number
    // of slots from them.
    Result<Graph> Run() {
        bool ok = Stream();
        if (ok) {
            // The slot table is complete: point each object at its part of it.
            for (size_t i = 0; i < g_.objects.size(); ++i)
                g_.objects[i].slots =
                    std::span<const Value>(g_.slotTable.data() + g_.objects[i].firstSlot, counts_[i]);
            ok = Check();
        }
        if (!ok) {
            std::string msg = c_.error.empty() ? std::string("damaged file") : c_.error;
            return Err("damaged save file: " + msg, ErrorCode::invalid);
        }
        // Moving the graph hands over the buffers of its tables, so the spans and views inside the
        // objects stay valid.
        return std::move(g_);
    }

  private:
    bool Fail(std::string msg) { return c_.Fail(std::move(msg)); }

    bool Stream() {
        uint8_t type;
        if (!c_.U8(type, "the header")) return false;
        if (type != kHeader) return Fail("not a saved object stream (no header)");
        int32_t headerId, major, minor;
        // The root id cannot be checked yet, as its object comes later in the stream; Check does
        // it.
        if (!c_.I32(g_.root, "the header") || !c_.I32(headerId, "the header") ||
            !c_.I32(major, "the header") || !c_.I32(minor, "the header"))
            return false;
        if (major != 1 || minor != 0)
            return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            if (!c_.U8(type, "a record (no message end)")) return false;
            if (type == kMessageEnd) return true;  // what follows is not part of the stream
            if (type == kLibrary) {
                if (!Library()) return false;
            } else if (IsObjectRecord(type)) {
                Value v;
                if (!ObjectRecord(type, 0, v)) return false;
                // An Inline value has to sit in a slot of its owner. At top level there is no such
                // slot, and byId holds no negative ids, so nothing could reach the struct.
                if (v.kind == Value::Kind::Inline)
                    return Fail("a struct record with a negative id at top level");
            } else {
                return Fail(BadRecord(type, "at top level"));
            }
        }
    }

    // Words the error for a record that cannot stand where it was found. Types that are refused
    // everywhere get their own text; the others name the place. A null run (13) as a class member
    // gives "record type 13 not allowed in this slot", while 18 is an "unknown record type".
    std::string BadRecord(uint8_t type, const char* where) {
        switch (type) {
            case kHeader:
                return "a second stream header";
            case kSystemClassWithMembers:
            case kClassWithMembers:
                return "class records without member types are not supported";
            case kMethodCall:
            case kMethodReturn:
                return "remote method call records are not supported";
            case kPrimitiveTyped:
            case kReference:
            case kNull:
            case kNull256:
            case kNullMultiple:
            case kMessageEnd:
            case kLibrary:
                return "record type " + std::to_string(type) + " not allowed " + where;
            default:
                if (IsObjectRecord(type))
                    return "record type " + std::to_string(type) + " not allowed " + where;
                return "unknown record type " + std::to_string(type);
        }
    }

    bool Library() {
        int32_t id;
        std::string name;
        if (!c_.I32(id, "a library record") || !ReadLps(c_, name, "a library name")) return false;
        // Zero is refused because ClassInfo::library uses it for classes that have no library
        // record.
        if (id <= 0) return Fail("library id " + std::to_string(id) + " is not positive");
        if (!g_.libraries.emplace(id, std::move(name)).second)
            return Fail("library id " + std::to_string(id) + " appears twice");
        return true;
    }

    bool LibraryKnown(int32_t id) {
        // Remembers the last id found, which spares the hash lookup when many types name the same
        // library. knownLibrary_ starts at 0, so without the test for 0 a class naming library 0
        // would pass unchecked.
        if (id == knownLibrary_ && id != 0) return true;  // records are never dropped, so it stays known
        if (g_.libraries.count(id)) {
            knownLibrary_ = id;
            return true;
        }
        return Fail("library id " + std::to_string(id) + " used before its library record");
    }

    bool TypeByte(BinType& t) {
        uint8_t b;
        if (!c_.U8(b, "a member type")) return false;
        // Checked before the cast, so that t holds one of the named BinType values and the
        // switches on it cover every case.
        if (b > 7) return Fail("unknown member type " + std::to_string(b));
        t = static_cast<BinType>(b);
        return true;
    }

    bool PrimByte(Prim& p) {
        uint8_t b;
        if (!c_.U8(b, "a primitive type")) return false;
        if (!ValidPrim(b)) return Fail("invalid primitive type " + std::to_string(b));
        p = static_cast<Prim>(b);
        return true;
    }

    // The rest of a member's or element's type. An array's element type is read into the shape of the last
    // array (again): its class name is compared with the one already there, which was checked when read,
    // instead of read and checked again.
    bool AdditionalInfo(TypeInfo& t, bool again = false) {
        // A reused shape may still hold the class name of an earlier array. For an element type
        // without a name it must go, or an Int32 array read after an array of some class would not
        // match its equals in SameShape and would be listed under that class name.
        if (!again || (t.type != BinType::SystemClass && t.type != BinType::Class)) t.className.clear();
        switch (t.type) {
            case BinType::Primitive:
            case BinType::PrimitiveArray:
                return PrimByte(t.prim);
            case BinType::SystemClass:
                return ReadLpsAgain(c_, t.className, "a class name");
            case BinType::Class:
                return ReadLpsAgain(c_, t.className, "a class name") && c_.I32(t.library, "a class type") &&
                       LibraryKnown(t.library);
            default:
                return true;
        }
    }

    // Registers an object record; the object's id must be new when positive.
    bool AddObject(const Object& o, uint32_t& index) {
        // Negative ids are not entered in byId, so they may repeat. Zero is refused because
        // ObjectRecord tells references from inline structs by the sign.
        if (o.id == 0) return Fail("object id 0");
        if (g_.objects.size() >= limits_.maxObjects)
            return Fail("more than " + std::to_string(limits_.maxObjects) + " objects");
        // Callers get an index and not a pointer, since reading nested records appends to objects
        // and may move them.
        index = static_cast<uint32_t>(g_.objects.size());
        if (o.id > 0 && !g_.byId.Insert(o.id, index).second)
            return Fail("object id " + std::to_string(o.id) + " appears twice");
        g_.objects.push_back(o);
        // Keeps counts_ parallel to objects; ObjectRecord fills in the number once the slots are
        // read.
        counts_.push_back(0);
        return true;
    }

    // Counts stored entries, whereas ElementBudget counts the elements they stand for: an array of
    // 1000 nulls written as one run costs 1 here and 1000 there.
    bool SlotBudget(int64_t n) {
        totalSlots_ += n;
        if (totalSlots_ > limits_.maxSlots) return Fail("too many values in the file");
        return true;
    }

    bool ElementBudget(int64_t n) {
        // Testing n by itself first keeps the sum in range: it can pass maxTotalElements by at
        // most one array before reading stops.
        if (n > limits_.maxArrayElements)
            return Fail("array of " + std::to_string(n) + " elements is over the limit");
        totalElements_ += n;
        if (totalElements_ > limits_.maxTotalElements) return Fail("too many array elements in the file");
        return true;
    }

    // Reads an object record whose type byte was read; v becomes a reference to it, or Inline for a struct.
    bool ObjectRecord(uint8_t type, int depth, Value& v) {
        // This has to come before scratch_ is indexed; it bounds the recursion as well as the
        // index.
        if (depth > limits_.maxDepth) return Fail("records nested too deeply");
        Object o;
        uint32_t index = 0;
        // An outer record is still collecting its slots while a nested one is read, so each depth
        // has its own buffer. Records at the same depth follow one another and reuse its memory.
        std::vector<Value>& slots = scratch_[static_cast<size_t>(depth)];
        slots.clear();
        if (!c_.I32(o.id, "an object id")) return false;
        switch (type) {
            case kClassWithId: {
                int32_t meta;
                if (!c_.I32(meta, "a class record")) return false;
                // meta is the object id of an earlier record that spelled the class out, so a
                // class can only be referred to after its definition. known points into metadata_,
                // which may move when it grows; its value is read before Members can add classes.
                const uint32_t* known = metadata_.Find(meta);
                if (!known) return Fail("class record refers to unknown metadata id " + std::to_string(meta));
                o.info = *known;
                if (!AddObject(std::move(o), index) || !Members(*g_.classes[*known], depth, slots))
                    return false;
                break;
            }
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: {
                ClassInfo ci;
                int32_t count;
                if (!ReadLps(c_, ci.name, "a class name") || !c_.I32(count, "a member count")) return false;
                // Each member needs at least a length byte for its name and a type byte, so 100
                // members need 200 bytes. Testing this before the resize keeps a short file with a
                // huge count from allocating much memory.
                if (count < 0 || static_cast<uint64_t>(count) * 2 > c_.left())
                    return Fail("member count " + std::to_string(count) + " does not fit the file");
                if (count > limits_.maxSlots) return Fail("too many values in the file");
                // Graph::Member returns the first slot whose name fits, so a second member of the
                // same name could never be reached through it.
                std::unordered_set<std::string> seen;
                ci.members.resize(static_cast<size_t>(count));
                for (auto& m : ci.members) {
                    if (!ReadLps(c_, m, "a member name")) return false;
                    if (!seen.insert(m).second) return Fail("member " + m + " appears twice in " + ci.name);
                }
                ci.types.resize(static_cast<size_t>(count));
                for (auto& t : ci.types)
                    if (!TypeByte(t.type)) return false;
                // The type bytes of all members come first and the additional parts follow as a
                // second list, so the two loops cannot be merged.
                for (auto& t : ci.types)
                    if (!AdditionalInfo(t)) return false;
                if (type == kClassWithMembersAndTypes) {
                    if (!c_.I32(ci.library, "a class record") || !LibraryKnown(ci.library)) return false;
                }
                o.info = static_cast<uint32_t>(g_.classes.size());
                int32_t id = o.id;
                const ClassInfo& added = *g_.classes.emplace_back(std::make_unique<ClassInfo>(std::move(ci)));
                // The class must be known under its id before its members are read: a member may
                // hold a kClassWithId record naming this very id, such as a list node with the
                // next node written inside it.
                if (!AddObject(std::move(o), index)) return false;
                metadata_.Set(id, g_.objects[index].info);  // a repeated negative id: the latest counts
                if (!Members(added, depth, slots)) return false;
                break;
            }
            case kString:
                o.kind = ObjKind::String;
                if (o.id <= 0) return Fail("string id " + std::to_string(o.id) + " is not positive");
                if (!ReadText(o.data, "a string")) return false;
                if (!AddObject(std::move(o), index)) return false;
                break;
            case kArrayPrimitive: {
                o.kind = ObjKind::PrimitiveArray;
                int32_t len;
                if (!ArrayInfo(o, len) || !PrimByte(o.prim)) return false;
                // len is not negative here, so the casts are sound and the product fits 64 bits.
                // Every element takes at least MinSize bytes, which ties the memory for Char and
                // Decimal elements to what is left of the stream.
                if (static_cast<uint64_t>(len) * static_cast<uint64_t>(MinSize(o.prim)) > c_.left())
                    return Fail("primitive array of " + std::to_string(len) +
                                " elements does not fit the file");
                if (!ElementBudget(len)) return false;
                if (!PrimitiveArrayData(o, slots)) return false;
                if (!AddObject(std::move(o), index)) return false;
                break;
            }
            case kArrayObject:
            case kArrayString: {
                o.kind = type == kArrayObject ? ObjKind::ObjectArray : ObjKind::StringArray;
                int32_t len;
                // The length is not compared with the bytes left, because a null run of five bytes
                // can fill a thousand elements. The budgets bound it instead.
                if (!ArrayInfo(o, len) || !ElementBudget(len)) return false;
                TypeInfo t;
                t.type = type == kArrayObject ? BinType::Object : BinType::String;
                if (!AddObject(std::move(o), index) || !Elements(t, len, depth, slots)) return false;
                break;
            }
            case kBinaryArray: {
                o.kind = ObjKind::BinaryArray;
                if (o.id <= 0) return Fail("array id " + std::to_string(o.id) + " is not positive");
                // Read into a reused shape: most arrays of a stream share a shape made before.
                ArrayShape& a = shape_;
                // AdditionalInfo sets prim and library only for types that have them. Left over
                // from the previous array, they would make equal shapes look different to
                // SameShape.
                a.element.prim = Prim::Int32;
                a.element.library = 0;
                int32_t rank;
                if (!c_.U8(a.arrayType, "an array record") || !c_.I32(rank, "an array record")) return false;
                if (a.arrayType >= 3 && a.arrayType <= 5)
                    return Fail("arrays with lower bounds are not supported");
                if (a.arrayType > 5) return Fail("unknown array type " + std::to_string(a.arrayType));
                bool ok = a.arrayType == 2 ? rank >= 2 && rank <= 32 : rank == 1;
                if (!ok) return Fail("array rank " + std::to_string(rank) + " does not fit its array type");
                if (static_cast<uint64_t>(rank) * 4 > c_.left())
                    return Fail("array lengths run past the end");
                // The product is tested after each factor, so it stays within maxArrayElements
                // before the next length, below 2^31, is applied. Lengths 3 and 4 give 12; a zero
                // length gives an empty array, unless the lengths before it already pass the
                // limit.
                int64_t total = 1;
                a.lengths.resize(static_cast<size_t>(rank));
                for (auto& l : a.lengths) {
                    if (!c_.I32(l, "an array length")) return false;
                    if (l < 0) return Fail("negative array length");
                    total *= l;
                    // ElementBudget is certain to fail here and is called for its message.
                    if (total > limits_.maxArrayElements) return ElementBudget(total);
                }
                if (!TypeByte(a.element.type) || !AdditionalInfo(a.element, true)) return false;
                // Only primitive elements have a least size in the stream; for other types a null
                // run may stand for many elements.
                if (a.element.type == BinType::Primitive &&
                    static_cast<uint64_t>(total) * static_cast<uint64_t>(MinSize(a.element.prim)) > c_.left())
                    return Fail("array of " + std::to_string(total) + " elements does not fit the file");
                if (!ElementBudget(total)) return false;
                o.length = total;
                o.info = ShapeIndex(a);
                // Elements gets the type from g_.arrays and not from a, because a nested array
                // record overwrites shape_. A deque keeps its entries in place when more are added
                // at the end, so the reference stays good.
                if (!AddObject(std::move(o), index) || !Elements(g_.arrays[o.info].element, total, depth, slots))
                    return false;
                break;
            }
            default:
                return Fail(BadRecord(type, "here"));
        }
        // Slots are appended when a record is complete, so nested records come first in the table
        // but each object's slots lie together. For a class with two members, one an inline struct
        // of three, the struct gets firstSlot 0 and the class firstSlot 3, although the class
        // comes first in objects.
        g_.objects[index].firstSlot = static_cast<uint32_t>(g_.slotTable.size());
        counts_[index] = static_cast<uint32_t>(slots.size());
        g_.slotTable.insert(g_.slotTable.end(), slots.begin(), slots.end());
        // For a reference v.n is left alone; CheckSlot fills in the index later. An inline struct
        // can only be found through the index set here.
        if (g_.objects[index].id > 0) {
            v.kind = Value::Kind::Reference;
            v.bits = static_cast<uint32_t>(g_.objects[index].id);
        } else {
            v.kind = Value::Kind::Inline;
            v.n = index;
        }
        return true;
    }

    // The lengths count too, so two arrays of one element type share a shape only when they are
    // equally long in every dimension.
    static bool SameShape(const ArrayShape& a, const ArrayShape& b) {
        return a.arrayType == b.arrayType && a.lengths == b.lengths && a.element.type == b.element.type &&
               a.element.prim == b.element.prim && a.element.library == b.element.library &&
               a.element.className == b.element.className;
    }

    // The index of an equal shape among the last few, or of a new copy of a.
    uint32_t ShapeIndex(const ArrayShape& a) {
        // Looks back over at most 16 shapes to keep the cost per array fixed: with 20 stored, 19
        // down to 4 are tried. An equal but older shape is stored again, so different indexes do
        // not prove different shapes.
        size_t n = g_.arrays.size();
        for (size_t k = 0; k < n && k < 16; ++k)
            if (SameShape(g_.arrays[n - 1 - k], a)) return static_cast<uint32_t>(n - 1 - k);
        g_.arrays.push_back(a);
        return static_cast<uint32_t>(n);
    }

    bool ArrayInfo(Object& o, int32_t& len) {
        if (!c_.I32(len, "an array record")) return false;
        if (o.id <= 0) return Fail("array id " + std::to_string(o.id) + " is not positive");
        if (len < 0) return Fail("negative array length");
        o.length = len;
        return true;
    }

    // A string's text, validated, left where it is in the stream.
    bool ReadText(std::string_view& s, const char* what) {
        uint32_t n;
        if (!ReadLength(c_, n)) return false;
        if (n > c_.left()) return Fail(std::string("length of ") + what + " runs past the end of the file");
        const uint8_t* p;
        if (!c_.Take(n, p, what)) return false;
        s = std::string_view(reinterpret_cast<const char*>(p), n);
        if (!ValidUtf8(s)) return Fail(std::string(what) + " is not valid UTF-8");
        return true;
    }

    bool PrimitiveArrayData(Object& o, std::vector<Value>& slots) {
        const uint8_t* p;
        // Characters vary in size in the stream, so a view of it will not do. They are decoded
        // into two bytes each, low byte first: 0x20AC becomes AC 20. charData is a deque, so the
        // view in o.data holds when later arrays add their strings.
        if (o.prim == Prim::Char) {
            std::vector<uint16_t> units;
            if (!ReadCharRun(c_, o.length, units)) return false;
            std::string& d = g_.charData.emplace_back(units.size() * 2, '\0');
            for (size_t i = 0; i < units.size(); ++i) {
                d[2 * i] = static_cast<char>(units[i] & 0xFF);
                d[2 * i + 1] = static_cast<char>(units[i] >> 8);
            }
            o.data = d;
            return true;
        }
        // Decimals are texts of varying length, so each element becomes a slot that indexes
        // g_.decimals, and o.data stays empty.
        if (o.prim == Prim::Decimal) {
            for (int64_t i = 0; i < o.length; ++i) {
                Value v;
                if (!Raw(o.prim, v)) return false;
                slots.push_back(v);
            }
            return true;
        }
        size_t n = static_cast<size_t>(o.length) * static_cast<size_t>(FixedSize(o.prim));
        if (!c_.Take(n, p, "a primitive array")) return false;
        o.data = std::string_view(reinterpret_cast<const char*>(p), n);
        // The values stay undecoded in the stream, so each is tried here and the result dropped; a
        // bad one fails the parse.
        if (o.prim == Prim::DateTime) {
            for (int64_t i = 0; i < o.length; ++i) {
                DateTime d;
                if (!DecodeDateTime(GetLE(p + 8 * i, 8), d)) return Fail("DateTime out of range");
            }
        }
        return true;
    }

    // A raw primitive value of a slot.
    [[gnu::always_inline]] bool Raw(Prim p, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.prim = p;
        int size = FixedSize(p);
        if (size == 0) [[unlikely]]
            return RawText(p, v);
        const uint8_t* q;
        if (!c_.Take(static_cast<size_t>(size), q, "a primitive value")) return false;
        // The bytes are stored without regard to sign; AsInt restores it from prim.
        v.bits = GetLE(q, size);
        DateTime d;
        // d is not kept: decoding only shows whether the value is in range, and the slot holds the
        // raw bits.
        if (p == Prim::DateTime && !DecodeDateTime(v.bits, d)) return Fail("DateTime out of range");
        return true;
    }

    // Char and Decimal, which have no fixed size.
    bool RawText(Prim p, Value& v) {
        if (p == Prim::Char) {
            uint16_t u;
            if (!ReadChar(c_, u)) return false;
            v.bits = u;
            return true;
        }
        if (p == Prim::Decimal) {
            std::string text;
            if (!ReadLps(c_, text, "a Decimal")) return false;
            if (!ValidDecimalText(text)) return Fail("invalid Decimal \"" + text + "\"");
            // The index is taken before the push, so the third Decimal of the stream gets 2.
            v.bits = g_.decimals.size();
            g_.decimals.push_back(std::move(text));
        }
        return true;
    }

    bool Members(const ClassInfo& ci, int depth, std::vector<Value>& slots) {
        // Nested records adding classes leave ci where it is.
        const std::vector<TypeInfo>& types = ci.types;
        // The whole class is charged before memory is reserved for it. Each type then yields
        // exactly one slot, and Check and Graph::Member rely on slot i belonging to member i.
        if (!SlotBudget(static_cast<int64_t>(types.size()))) return false;
        slots.reserve(types.size());
        for (const auto& t : types) {
            Value v;
            if (!QuickSlot(t, false, depth, v)) return false;
            slots.push_back(v);
        }
        return true;
    }

    // Slot, with primitives, nulls and references (most slots) read here.
    [[gnu::always_inline]] bool QuickSlot(const TypeInfo& t, bool element, int depth, Value& v) {
        // Primitive slots carry their bare value with no record byte in front, so this test must
        // come before any look at a type byte.
        if (t.type == BinType::Primitive) return Raw(t.prim, v);
        // Five bytes are a type byte and a 32-bit id. With fewer left, or an id that is not
        // positive, nothing is consumed and Slot reads the record or reports the error. Nulls and
        // references need no type test here because Allowed admits both in every slot; a change
        // there has to be made here too.
        if (const uint8_t* p = c_.Peek(5)) {
            if (p[0] == kNull) {
                c_.Skip(1);
                v.kind = Value::Kind::Null;
                return true;
            }
            int32_t id = static_cast<int32_t>(static_cast<uint32_t>(GetLE(p + 1, 4)));
            if (p[0] == kReference && id > 0) {
                c_.Skip(5);
                v.kind = Value::Kind::Reference;
                v.bits = static_cast<uint32_t>(id);
                return true;
            }
        }
        return Slot(t, element, depth, v);
    }

    bool Elements(const TypeInfo& t, int64_t count, int depth, std::vector<Value>& slots) {
        // filled counts elements, slots holds entries: for a count of 5, a value, a run of three
        // nulls and a value take filled to 1, 4 and 5 with three entries. Each entry covers at
        // least one element, so the loop ends, and a count of 0 reads nothing.
        int64_t filled = 0;
        while (filled < count) {
            Value v;
            if (!QuickSlot(t, true, depth, v) || !SlotBudget(1)) return false;
            if (v.kind == Value::Kind::NullRun) {
                if (v.n > count - filled) return Fail("null run longer than the array");
                filled += v.n;
            } else {
                ++filled;
            }
            slots.push_back(v);
        }
        return true;
    }

    bool Allowed(BinType t, uint8_t r, bool element) {
        // A reference may point forward to an object not read yet, so the kind of its target is
        // left to CheckSlot.
        if (r == kReference || r == kNull) return true;
        // A run stands for several elements, while a class member must take exactly one slot.
        if (r == kNull256 || r == kNullMultiple) return element;
        switch (t) {
            case BinType::String:
                return r == kString;
            case BinType::ObjectArray:
                return r == kArrayObject;
            case BinType::StringArray:
                return r == kArrayString;
            case BinType::PrimitiveArray:
                return r == kArrayPrimitive;
            default:
                // Object, SystemClass and Class slots take any object record or a boxed primitive;
                // class names are not compared here.
                return IsObjectRecord(r) || r == kPrimitiveTyped;
        }
    }

    bool Slot(const TypeInfo& t, bool element, int depth, Value& v) {
        if (t.type == BinType::Primitive) return Raw(t.prim, v);
        uint8_t r;
        // Library records may stand between a slot and its value, for a class that is first used
        // there. They are registered and the next type byte is read.
        for (;;) {
            if (!c_.U8(r, "a slot")) return false;
            if (r != kLibrary) break;
            if (!Library()) return false;
        }
        if (!Allowed(t.type, r, element)) return Fail(BadRecord(r, "in this slot"));
        switch (r) {
            case kReference: {
                int32_t id;
                if (!c_.I32(id, "a reference")) return false;
                if (id <= 0) return Fail("reference to id " + std::to_string(id));
                v.kind = Value::Kind::Reference;
                v.bits = static_cast<uint32_t>(id);
                return true;
            }
            case kNull:
                v.kind = Value::Kind::Null;
                return true;
            case kNull256:
            case kNullMultiple: {
                int32_t n;
                if (r == kNull256) {
                    uint8_t b;
                    if (!c_.U8(b, "a null run")) return false;
                    n = b;
                } else if (!c_.I32(n, "a null run")) {
                    return false;
                }
                // A count of zero is refused, so a run always moves Elements forward.
                if (n <= 0) return Fail("null run of " + std::to_string(n));
                v.kind = Value::Kind::NullRun;
                v.n = static_cast<uint32_t>(n);
                return true;
            }
            case kPrimitiveTyped: {
                Prim p;
                // A boxed value gives a Primitive slot although the declared type is not
                // primitive, so readers have to go by the value's own kind.
                return PrimByte(p) && Raw(p, v);
            }
            default:
                // After Allowed only object records arrive here. The added depth gives the nested
                // record its own scratch buffer.
                return ObjectRecord(r, depth + 1, v);
        }
    }

    // After the message end: the root, every reference, and what each slot type admits.
    // Problems found after reading have no offset worth reporting.
    bool FailAfter(std::string msg) {
        if (c_.error.empty()) c_.error = std::move(msg);
        return false;
    }

    // Runs after the last record, since references may point forward. Only Reference slots need
    // it: other values were matched with their slot's type while reading.
    bool Check() {
        if (g_.root <= 0 || !g_.byId.Find(g_.root))
            return FailAfter("root object " + std::to_string(g_.root) + " is not in the file");
        for (size_t k = 0; k < g_.objects.size(); ++k) {
            const Object& o = g_.objects[k];
            // o.slots is a read-only view of these same values; going through the table lets
            // CheckSlot write the target's index into them.
            Value* slots = g_.slotTable.data() + o.firstSlot;
            if (o.kind == ObjKind::Class) {
                const auto& types = g_.classes[o.info]->types;
                for (size_t i = 0; i < o.slots.size(); ++i)
                    if (slots[i].kind == Value::Kind::Reference && !CheckSlot(types[i], slots[i])) return false;
            } else if (o.kind != ObjKind::String && o.kind != ObjKind::PrimitiveArray) {
                const TypeInfo& t = g_.ElementType(o);
                for (size_t i = 0; i < o.slots.size(); ++i)
                    if (slots[i].kind == Value::Kind::Reference && !CheckSlot(t, slots[i])) return false;
            }
        }
        return true;
    }

    // A reference slot. Also notes the target's index in the reference, so that binding finds it without a
    // lookup.
    bool CheckSlot(const TypeInfo& t, Value& v) {
        const uint32_t* at = g_.byId.Find(v.ref());
        if (!at) return FailAfter("reference to missing object " + std::to_string(v.ref()));
        v.n = *at;
        const Object* target = &g_.objects[*at];
        bool ok = true;
        switch (t.type) {
            case BinType::String:
                ok = target->kind == ObjKind::String;
                break;
            case BinType::ObjectArray:
                ok = target->kind == ObjKind::ObjectArray;
                break;
            case BinType::StringArray:
                ok = target->kind == ObjKind::StringArray;
                break;
            case BinType::PrimitiveArray:
                // The element type must agree too: an Int32 array does not fit a slot declared as
                // an array of Double.
                ok = target->kind == ObjKind::PrimitiveArray && target->prim == t.prim;
                break;
            // Object, SystemClass and Class slots accept any existing target here, whatever its
            // class.
            default:
                break;
        }
        if (!ok)
            return FailAfter("object " + std::to_string(v.ref()) +
                             " does not match the type of the slot that refers to it");
        return true;
    }

    // Runs over the caller's bytes, or over g_.bytes when a copy was made, and carries the error
    // text for Run.
    Cursor c_;
    Limits limits_;
    Graph g_;
    ArrayShape shape_;
    std::vector<uint32_t> counts_;                // slots of each object
    std::vector<std::vector<Value>> scratch_;     // slots of the record open at each depth
    FlatMap<int32_t, uint32_t> metadata_;         // metadata id -> class index
    int32_t knownLibrary_ = 0;
    int64_t totalElements_ = 0;
    int64_t totalSlots_ = 0;
};

}  // namespace

// The objects go together with the tables and buffers that their slots and data point into, so
// none is left with a dangling view.
void Graph::Clear() {
    root = 0;
    objects.clear();
    classes.clear();
    arrays.clear();
    decimals.clear();
    libraries.clear();
    byId.Clear();
    slotTable.clear();
    bytes.clear();
    charData.clear();
}

// The pointer holds only while objects is unchanged. Root() dereferences the result untested,
// which Check allows by refusing a stream whose root is absent.
const Object* Graph::Find(int32_t id) const {
    const uint32_t* i = byId.Find(id);
    return i ? &objects[*i] : nullptr;
}

const Value* Graph::Member(const Object& o, std::string_view name) const {
    // For other kinds info is not a class index; in a BinaryArray it points into arrays.
    if (o.kind != ObjKind::Class) return nullptr;
    const auto& members = classes[o.info]->members;
    for (size_t i = 0; i < members.size() && i < o.slots.size(); ++i)
        if (members[i] == name) return &o.slots[i];
    return nullptr;
}

const Object* Graph::Target(const Value& v) const {
    if (v.kind == Value::Kind::Reference) {
        // The index is trusted only when the object there has the right id. A reference to id 7
        // that Check has not visited still has n = 0; if objects[0] has id 1, the lookup by id
        // answers instead.
        if (v.n < objects.size() && objects[v.n].id == v.ref()) return &objects[v.n];
        return Find(v.ref());
    }
    if (v.kind == Value::Kind::Inline && v.n < objects.size()) return &objects[v.n];
    return nullptr;
}

namespace {

// Element types for arrays whose records carry no full TypeInfo. ElementType returns a reference,
// so they must outlive the call; Fixed() builds them on first use and keeps them. prims is indexed
// by the value of Prim, from 0 to 16.
struct FixedTypes {
    TypeInfo string, object, prims[17];
    FixedTypes() {
        string.type = BinType::String;
        object.type = BinType::Object;
        for (int i = 0; i < 17; ++i) {
            prims[i].type = BinType::Primitive;
            prims[i].prim = static_cast<Prim>(i);
        }
    }
};

const FixedTypes& Fixed() {
    static const FixedTypes t;
    return t;
}

}  // namespace

const TypeInfo& Graph::ElementType(const Object& o) const {
    switch (o.kind) {
        case ObjKind::StringArray:
            return Fixed().string;
        case ObjKind::BinaryArray:
            return arrays[o.info].element;
        case ObjKind::PrimitiveArray:
            return Fixed().prims[static_cast<size_t>(o.prim)];
        default:
            return Fixed().object;
    }
}

// Narrowing to the stored type first brings the sign back: an Int16 of -2 is held as 0xFFFE, which
// would otherwise read as 65534. Single and Double would come out as their bit patterns, so those
// belong to AsDouble.
int64_t Graph::AsInt(const Value& v) {
    switch (v.prim) {
        case Prim::SByte:
            return static_cast<int8_t>(v.bits);
        case Prim::Int16:
            return static_cast<int16_t>(v.bits);
        case Prim::Int32:
            return static_cast<int32_t>(v.bits);
        case Prim::Boolean:
            return v.bits != 0;
        default:
            return static_cast<int64_t>(v.bits);
    }
}

// The bits are copied and not converted: 0x3F800000 as a Single is 1.0, whereas a cast would give
// 1065353216. Integers go through AsInt and are rounded when a double cannot hold them exactly,
// which can happen beyond 2^53.
double Graph::AsDouble(const Value& v) {
    if (v.prim == Prim::Single) {
        float f;
        uint32_t b = static_cast<uint32_t>(v.bits);
        std::memcpy(&f, &b, 4);
        return f;
    }
    if (v.prim == Prim::Double) {
        double d;
        std::memcpy(&d, &v.bits, 8);
        return d;
    }
    return static_cast<double>(AsInt(v));
}

namespace {

Result<Graph> ParseStream(std::span<const uint8_t> data, const Limits& limits, bool copy, Graph reuse) {
    // Tested before the Parser is made, so an oversized stream is neither copied nor given any
    // tables.
    if (data.size() > limits.maxFileBytes)
        return Err("damaged save file: larger than " + std::to_string(limits.maxFileBytes >> 20) + " MiB",
                   ErrorCode::invalid);
    return Parser(data, limits, copy, std::move(reuse)).Run();
}

}  // namespace

Result<Graph> Parse(std::span<const uint8_t> data, const Limits& limits) {
    // The graph owns a copy of the bytes, so data may be freed once this returns.
    return ParseStream(data, limits, true, {});
}

Result<Graph> ParseInPlace(std::span<const uint8_t> data, const Limits& limits, Graph reuse) {
    return ParseStream(data, limits, false, std::move(reuse));
}

}  // namespace fh::nrbf
