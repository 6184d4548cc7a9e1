#include "records/nrbf/wire.h"

#include <cstring>

namespace fh::nrbf {

bool ValidPrim(uint8_t v) {
    return (v >= 1 && v <= 3) || (v >= 5 && v <= 16);
}

const char* PrimName(Prim p) {
    switch (p) {
        case Prim::Boolean:
            return "Boolean";
        case Prim::Byte:
            return "Byte";
        case Prim::Char:
            return "Char";
        case Prim::Decimal:
            return "Decimal";
        case Prim::Double:
            return "Double";
        case Prim::Int16:
            return "Int16";
        case Prim::Int32:
            return "Int32";
        case Prim::Int64:
            return "Int64";
        case Prim::SByte:
            return "SByte";
        case Prim::Single:
            return "Single";
        case Prim::TimeSpan:
            return "TimeSpan";
        case Prim::DateTime:
            return "DateTime";
        case Prim::UInt16:
            return "UInt16";
        case Prim::UInt32:
            return "UInt32";
        case Prim::UInt64:
            return "UInt64";
    }
    return "?";
}

bool Cursor::Fail(std::string msg) {
    if (error.empty()) error = std::move(msg) + " at offset " + std::to_string(pos_);
    return false;
}

bool Cursor::NeedFailed(size_t, const char* what) {
    if (!error.empty()) return false;
    return Fail(std::string("file ends inside ") + what);
}

bool ReadLength(Cursor& c, uint32_t& n) {
    n = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b;
        if (!c.U8(b, "a string length")) return false;
        if (i == 4 && b > 0x07) return c.Fail("string length too large");
        n |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (b < 0x80) return true;
    }
    return c.Fail("string length too large");
}

namespace {
std::string_view Bytes(const uint8_t* p, int n) {
    return {reinterpret_cast<const char*>(p), static_cast<size_t>(n)};
}
}  // namespace

bool ReadLps(Cursor& c, std::string& s, const char* what) {
    s.clear();
    return ReadLpsAgain(c, s, what);
}

bool ReadLpsAgain(Cursor& c, std::string& s, const char* what) {
    uint32_t n;
    if (!ReadLength(c, n)) return false;
    if (n > c.left()) return c.Fail(std::string("length of ") + what + " runs past the end of the file");
    const uint8_t* p;
    if (!c.Take(n, p, what)) return false;
    if (s.size() == n && std::memcmp(s.data(), p, n) == 0) return true;
    s.assign(reinterpret_cast<const char*>(p), n);
    if (!ValidUtf8(s)) return c.Fail(std::string(what) + " is not valid UTF-8");
    return true;
}

bool ValidDecimalText(std::string_view s) {
    static constexpr std::string_view kMax = "79228162514264337593543950335";
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    std::string_view intPart = s.substr(intStart, i - intStart);
    if (intPart.empty()) return false;
    std::string_view frac;
    if (i < s.size()) {
        if (s[i] != '.') return false;
        size_t f = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i != s.size() || i == f) return false;
        frac = s.substr(f);
    }
    if (frac.size() > 28 || intPart.size() + frac.size() > 29) return false;
    // Only a 29-digit integer part can exceed the range; then there is no room for a fraction.
    if (intPart.size() == kMax.size() && intPart > kMax) return false;
    return true;
}

int DecimalScale(std::string_view s) {
    auto dot = s.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(s.size() - dot - 1);
}

bool ReadChar(Cursor& c, uint16_t& unit) {
    uint8_t first = 0;
    const uint8_t* p;
    if (!c.U8(first, "a Char")) return false;
    int len = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 0;
    if (len == 0) return c.Fail("Char is not a UTF-16 code unit in UTF-8");
    uint8_t buf[3] = {first, 0, 0};
    if (len > 1) {
        if (!c.Take(static_cast<size_t>(len - 1), p, "a Char")) return false;
        std::memcpy(buf + 1, p, static_cast<size_t>(len - 1));
    }
    char32_t cp;
    if (DecodeUtf8(Bytes(buf, len), 0, cp) != static_cast<size_t>(len))
        return c.Fail("Char is not valid UTF-8");
    unit = static_cast<uint16_t>(cp);
    return true;
}

bool ReadCharRun(Cursor& c, int64_t units, std::vector<uint16_t>& out) {
    out.clear();
    while (static_cast<int64_t>(out.size()) < units) {
        const uint8_t* p;
        uint8_t b = 0;
        if (!c.U8(b, "a char array")) return false;
        int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) return c.Fail("char array is not valid UTF-8");
        uint8_t buf[4] = {b, 0, 0, 0};
        if (len > 1) {
            if (!c.Take(static_cast<size_t>(len - 1), p, "a char array")) return false;
            std::memcpy(buf + 1, p, static_cast<size_t>(len - 1));
        }
        char32_t cp;
        if (DecodeUtf8(Bytes(buf, len), 0, cp) != static_cast<size_t>(len))
            return c.Fail("char array is not valid UTF-8");
        if (cp >= 0x10000) {
            if (units - static_cast<int64_t>(out.size()) < 2)
                return c.Fail("char array runs past its length");
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 | (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
    }
    return true;
}

uint64_t EncodeDateTime(const DateTime& d) {
    // Ticks outside the valid range would be refused on load: keep them in it.
    if (d.ticks < 0 || d.ticks > DateTime::kMaxTicks) {
        DateTime c = d;
        c.ticks = d.ticks < 0 ? 0 : DateTime::kMaxTicks;
        return EncodeDateTime(c);
    }
    return (static_cast<uint64_t>(d.ticks) & ((uint64_t{1} << 62) - 1)) |
           (static_cast<uint64_t>(d.kind & 3) << 62);
}

bool DecodeDateTime(uint64_t raw, DateTime& d) {
    uint64_t ticks = raw & ((uint64_t{1} << 62) - 1);
    if (ticks > static_cast<uint64_t>(DateTime::kMaxTicks)) return false;
    d.ticks = static_cast<int64_t>(ticks);
    d.kind = static_cast<uint8_t>(raw >> 62);
    return true;
}

}  // namespace fh::nrbf
