#pragma once
// The byte-level pieces of the format: a bounds-checked cursor and the codecs of single values (length
// prefixed strings, Decimal text, Char, DateTime).

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/record.h"

namespace fh::nrbf {

enum class Prim : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// 1-3 and 5-16: the primitive types a stream may name outside the method-call records.
bool ValidPrim(uint8_t v);
// Smallest number of bytes one value of the type takes on the wire.
int MinSize(Prim p);
// Exact size of a fixed-size type, 0 for Char and Decimal.
int FixedSize(Prim p);
const char* PrimName(Prim p);

// Reads from a byte span; every read checks the bytes left first. The first failure is kept in error.
class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> data) : data_(data) {}

    size_t pos() const { return pos_; }
    size_t left() const { return data_.size() - pos_; }
    bool failed() const { return !error.empty(); }

    bool Fail(std::string msg);
    bool Need(size_t n, const char* what);
    bool U8(uint8_t& v, const char* what);
    bool I32(int32_t& v, const char* what);
    bool U64(uint64_t& v, const char* what);
    // n raw bytes; p points into the input.
    bool Take(size_t n, const uint8_t*& p, const char* what);

    std::string error;

  private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

// The 7-bit length prefix of a string.
void WriteLength(std::vector<uint8_t>& out, uint32_t n);
bool ReadLength(Cursor& c, uint32_t& n);

bool ValidUtf8(std::string_view s);
// Each byte that does not start a valid sequence becomes U+FFFD.
std::string ToValidUtf8(std::string_view s);
// Writes invalid UTF-8 as ToValidUtf8 does, so that what is written can always be read.
void WriteLps(std::vector<uint8_t>& out, std::string_view s);
bool ReadLps(Cursor& c, std::string& s, const char* what);

// Decimal values travel as invariant text; the text is kept as read, so the scale survives.
bool ValidDecimalText(std::string_view s);
// Digits after the point.
int DecimalScale(std::string_view s);

// One UTF-16 code unit as 1 to 3 bytes of UTF-8.
bool ReadChar(Cursor& c, uint16_t& unit);
void WriteChar(std::vector<uint8_t>& out, uint16_t unit);
// A char array's run of UTF-8 that must decode to exactly `units` code units.
bool ReadCharRun(Cursor& c, int64_t units, std::vector<uint16_t>& out);

// DateTime: 62 bits of ticks and 2 bits of kind. Ticks out of range are written clamped into it.
uint64_t EncodeDateTime(const DateTime& d);
bool DecodeDateTime(uint64_t raw, DateTime& d);

inline void PutU8(std::vector<uint8_t>& out, uint8_t v) {
    out.push_back(v);
}
inline void PutLE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutI32(std::vector<uint8_t>& out, int32_t v) {
    PutLE(out, static_cast<uint32_t>(v), 4);
}
inline uint64_t GetLE(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

}  // namespace fh::nrbf
