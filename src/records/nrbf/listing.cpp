/*
 * Turns a parsed Graph into indented text. Listing walks the objects in stream order and hands
 * those with a positive id to ListObject, which writes a head line and then the members or
 * elements through ListValue. ListValue calls back into ListObject for structs held inline, so
 * indentation follows nesting. The output is appended to one string passed down by reference.
 */
#include <cstdio>

#include "records/nrbf/model.h"

namespace fh::nrbf {

namespace {

std::string PrimText(const Graph& g, const Value& v) {
    char buf[64];
    switch (v.prim) {
        case Prim::Boolean:
            return v.bits ? "True" : "False";
        case Prim::Single:
        case Prim::Double:
            // Nine significant digits are enough to tell any two floats apart; a double may lose
            // its last digits here.
            std::snprintf(buf, sizeof buf, "%.9g", Graph::AsDouble(v));
            return buf;
        case Prim::Decimal:
            return v.bits < g.decimals.size() ? g.decimals[v.bits] : "?";
        case Prim::DateTime:
            // The top two bits are the kind, the other 62 the ticks: bits 0x4000000000000005 print
            // as "ticks=5 kind=1".
            std::snprintf(buf, sizeof buf, "ticks=%llu kind=%u",
                          static_cast<unsigned long long>(v.bits & ((uint64_t{1} << 62) - 1)),
                          static_cast<unsigned>(v.bits >> 62));
            return buf;
        case Prim::UInt64:
            // AsInt would show values from 2^63 up as negative numbers.
            return std::to_string(v.bits);
        default:
            return std::to_string(Graph::AsInt(v));
    }
}

void Line(std::string& out, int indent, const std::string& text) {
    out.append(static_cast<size_t>(indent) * 2, ' ');
    out += text;
    out += '\n';
}

void ListObject(const Graph& g, const Object& o, int indent, std::string& out);

void ListValue(const Graph& g, const std::string& label, const Value& v, int indent, std::string& out) {
    switch (v.kind) {
        case Value::Kind::Null:
            Line(out, indent, label + "null");
            break;
        case Value::Kind::NullRun:
            Line(out, indent, label + "null x" + std::to_string(v.n));
            break;
        case Value::Kind::Primitive:
            Line(out, indent, label + PrimText(g, v));
            break;
        case Value::Kind::Reference:
            // The target is not followed, so objects that refer to each other in a circle cannot
            // make the dump endless.
            Line(out, indent, label + "-> " + std::to_string(v.ref()));
            break;
        case Value::Kind::Inline:
            Line(out, indent, label);
            ListObject(g, g.objects[v.n], indent + 1, out);
            break;
    }
}

void ListObject(const Graph& g, const Object& o, int indent, std::string& out) {
    std::string head = std::to_string(o.id) + " ";
    switch (o.kind) {
        case ObjKind::Class: {
            const ClassInfo& c = g.ClassOf(o);
            Line(out, indent, head + "class " + c.name);
            for (size_t i = 0; i < o.slots.size(); ++i)
                ListValue(g, c.members[i] + " = ", o.slots[i], indent + 1, out);
            return;
        }
        case ObjKind::String:
            Line(out, indent, head + "string '" + std::string(o.data) + "'");
            return;
        case ObjKind::PrimitiveArray:
            Line(out, indent, head + PrimName(o.prim) + "[" + std::to_string(o.length) + "]");
            break;
        case ObjKind::ObjectArray:
            Line(out, indent, head + "object[" + std::to_string(o.length) + "]");
            break;
        case ObjKind::StringArray:
            Line(out, indent, head + "string[" + std::to_string(o.length) + "]");
            break;
        case ObjKind::BinaryArray: {
            const ArrayShape& a = g.arrays[o.info];
            std::string name = a.element.className.empty() ? "element" : a.element.className;
            Line(out, indent, head + name + "[" + std::to_string(o.length) + "]");
            break;
        }
    }
    // ForEachElement expands null runs, and i counts the expanded elements: a value followed by a
    // run of three nulls gives the labels [0] to [3].
    int64_t i = 0;
    g.ForEachElement(
        o, [&](const Value& v) { ListValue(g, "[" + std::to_string(i++) + "] ", v, indent + 1, out); }, 1000);
    if (o.length > 1000) Line(out, indent + 1, "...");
}

}  // namespace

std::string Listing(const Graph& g) {
    std::string out = "root " + std::to_string(g.root) + "\n";
    // Inline structs are in g.objects too, with negative ids; they are printed inside their owner,
    // so listing them here would show them twice.
    for (const auto& o : g.objects)
        if (o.id > 0) ListObject(g, o, 0, out);
    return out;
}

}  // namespace fh::nrbf
