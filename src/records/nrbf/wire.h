#pragma once
// The byte-level pieces of the format: a bounds-checked cursor and the codecs of single values (length
// prefixed strings, Decimal text, Char, DateTime).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/utf8.h"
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
// Exact size of a fixed-size type, 0 for Char and Decimal.
inline int FixedSize(Prim p) {
    switch (p) {
        case Prim::Boolean:
        case Prim::Byte:
        case Prim::SByte:
            return 1;
        case Prim::Int16:
        case Prim::UInt16:
            return 2;
        case Prim::Int32:
        case Prim::UInt32:
        case Prim::Single:
            return 4;
        case Prim::Int64:
        case Prim::UInt64:
        case Prim::Double:
        case Prim::TimeSpan:
        case Prim::DateTime:
            return 8;
        case Prim::Char:
        case Prim::Decimal:
            return 0;
    }
    return 0;
}

// Smallest number of bytes one value of the type takes on the wire.
inline int MinSize(Prim p) {
    if (p == Prim::Char) return 1;
    if (p == Prim::Decimal) return 2;
    return FixedSize(p);
}

const char* PrimName(Prim p);

// The writer's output: bytes stored at a moving end of a block that is never zeroed and is grown by
// doubling, so that putting a value is a store and a bounds check. Clear keeps the block for the next file.
class ByteOut {
  public:
    // Room for `expected` bytes at first (at least 64 KiB); none until the first byte when 0.
    explicit ByteOut(size_t expected = 0) {
        if (expected > 0) Grow(expected);
    }
    ByteOut(ByteOut&& o) noexcept { Swap(o); }
    ByteOut& operator=(ByteOut&& o) noexcept {
        Swap(o);
        return *this;
    }
    ~ByteOut() { delete[] buf_; }

    [[gnu::always_inline]] uint8_t* Room(size_t n) {
        if (cap_ - used_ < n) [[unlikely]]
            Grow(used_ + n);
        uint8_t* p = buf_ + used_;
        used_ += n;
        return p;
    }
    void push_back(uint8_t b) { *Room(1) = b; }
    size_t size() const { return used_; }
    std::span<const uint8_t> bytes() const { return {buf_, used_}; }
    void Clear() { used_ = 0; }
    void Swap(ByteOut& o) noexcept {
        std::swap(buf_, o.buf_);
        std::swap(cap_, o.cap_);
        std::swap(used_, o.used_);
    }

  private:
    [[gnu::noinline]] void Grow(size_t need) {
        size_t cap = std::max<size_t>({need + 64, cap_ * 2, 64 << 10});
        auto* b = new uint8_t[cap];
        if (used_ > 0) std::memcpy(b, buf_, used_);
        delete[] buf_;
        buf_ = b;
        cap_ = cap;
    }

    uint8_t* buf_ = nullptr;
    size_t cap_ = 0;
    size_t used_ = 0;
};

inline void Append(std::vector<uint8_t>& out, const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}
inline void Append(ByteOut& out, const void* p, size_t n) {
    auto* s = static_cast<const uint8_t*>(p);
    uint8_t* d = out.Room(n);
    // Most pieces are short (a name, two floats): two overlapping words copy them without a call.
    if (n >= 8 && n <= 16) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i) d[i] = s[i];
    } else {
        std::memcpy(d, s, n);
    }
}

inline void PutU8(std::vector<uint8_t>& out, uint8_t v) {
    out.push_back(v);
}
inline void PutLE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutI32(std::vector<uint8_t>& out, int32_t v) {
    PutLE(out, static_cast<uint32_t>(v), 4);
}
inline void PutU8(ByteOut& out, uint8_t v) {
    out.push_back(v);
}
// v's low `bytes` bytes at p, lowest first.
inline void PutLE(uint8_t* p, uint64_t v, int bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        if (bytes == 4) {
            uint32_t w = static_cast<uint32_t>(v);
            std::memcpy(p, &w, 4);
            return;
        }
        if (bytes == 8) {
            std::memcpy(p, &v, 8);
            return;
        }
    }
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void PutLE(ByteOut& out, uint64_t v, int bytes) {
    PutLE(out.Room(static_cast<size_t>(bytes)), v, bytes);
}
inline void PutI32(ByteOut& out, int32_t v) {
    PutLE(out, static_cast<uint32_t>(v), 4);
}
inline uint64_t GetLE(const uint8_t* p, int bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        if (bytes == 4) {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        if (bytes == 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

// Reads from a byte span; every read checks the bytes left first. The first failure is kept in error.
class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> data) : data_(data) {}

    size_t pos() const { return pos_; }
    size_t left() const { return data_.size() - pos_; }
    bool failed() const { return !error.empty(); }

    bool Fail(std::string msg);
    [[gnu::always_inline]] bool Need(size_t n, const char* what) {
        if (n <= left() && error.empty()) [[likely]]
            return true;
        return NeedFailed(n, what);
    }
    [[gnu::always_inline]] bool U8(uint8_t& v, const char* what) {
        if (!Need(1, what)) return false;
        v = data_[pos_++];
        return true;
    }
    [[gnu::always_inline]] bool I32(int32_t& v, const char* what) {
        if (!Need(4, what)) return false;
        v = static_cast<int32_t>(static_cast<uint32_t>(GetLE(data_.data() + pos_, 4)));
        pos_ += 4;
        return true;
    }
    [[gnu::always_inline]] bool U64(uint64_t& v, const char* what) {
        if (!Need(8, what)) return false;
        v = GetLE(data_.data() + pos_, 8);
        pos_ += 8;
        return true;
    }
    // The next n bytes without moving, or null when fewer are left (or a read failed).
    const uint8_t* Peek(size_t n) const {
        return n <= left() && error.empty() ? data_.data() + pos_ : nullptr;
    }
    // Moves past bytes that Peek showed.
    void Skip(size_t n) { pos_ += n; }
    // n raw bytes; p points into the input.
    [[gnu::always_inline]] bool Take(size_t n, const uint8_t*& p, const char* what) {
        if (!Need(n, what)) return false;
        p = data_.data() + pos_;
        pos_ += n;
        return true;
    }

    std::string error;

  private:
    bool NeedFailed(size_t n, const char* what);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

// The 7-bit length prefix of a string.
template <class Out>
void WriteLength(Out& out, uint32_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
}
bool ReadLength(Cursor& c, uint32_t& n);

// A length-prefixed string known to be UTF-8: the codec's own class and member names.
template <class Out>
void WriteName(Out& out, std::string_view s) {
    WriteLength(out, static_cast<uint32_t>(s.size()));
    Append(out, s.data(), s.size());
}

// Writes invalid UTF-8 as ToValidUtf8 does (each byte that starts no valid sequence becomes U+FFFD), so that
// what is written can always be read.
template <class Out>
void WriteLps(Out& out, std::string_view s) {
    // Text that is not UTF-8 would make the whole file unreadable on the next load.
    if (!ValidUtf8(s)) {
        WriteName(out, ToValidUtf8(s));
        return;
    }
    WriteName(out, s);
}
bool ReadLps(Cursor& c, std::string& s, const char* what);
// The same into s, which holds checked text: the same text again is neither copied nor checked.
bool ReadLpsAgain(Cursor& c, std::string& s, const char* what);

// Decimal values travel as invariant text; the text is kept as read, so the scale survives.
bool ValidDecimalText(std::string_view s);
// Digits after the point.
int DecimalScale(std::string_view s);

// One UTF-16 code unit as 1 to 3 bytes of UTF-8.
bool ReadChar(Cursor& c, uint16_t& unit);
template <class Out>
void WriteChar(Out& out, uint16_t u) {
    if (u < 0x80) {
        out.push_back(static_cast<uint8_t>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<uint8_t>(0xC0 | (u >> 6)));
        out.push_back(static_cast<uint8_t>(0x80 | (u & 0x3F)));
    } else {
        out.push_back(static_cast<uint8_t>(0xE0 | (u >> 12)));
        out.push_back(static_cast<uint8_t>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<uint8_t>(0x80 | (u & 0x3F)));
    }
}
// A char array's run of UTF-8 that must decode to exactly `units` code units.
bool ReadCharRun(Cursor& c, int64_t units, std::vector<uint16_t>& out);

// DateTime: 62 bits of ticks and 2 bits of kind. Ticks out of range are written clamped into it.
uint64_t EncodeDateTime(const DateTime& d);
bool DecodeDateTime(uint64_t raw, DateTime& d);

}  // namespace fh::nrbf
