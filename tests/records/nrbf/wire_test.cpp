// Value codecs: length prefixes, strings, Decimal text, Char, char arrays and DateTime.

#include "records/nrbf/wire.h"

#include <gtest/gtest.h>

#include "records/nrbf/test_records.h"

namespace fh::nrbf::testing {
namespace {

// The span only views the vector, so the vector must outlive any Cursor built on it; the tests
// therefore keep the bytes in a named variable.
std::span<const uint8_t> S(const std::vector<uint8_t>& v) {
    return {v.data(), v.size()};
}

TEST(NrbfWire, LengthPrefixIsShortestAndReadsBack) {
    struct Case {
        uint32_t n;
        std::string bytes;
    };
    // Each byte carries 7 bits, low bits first, and its top bit says that another follows. 128
    // therefore becomes 80 01. The cases pair the last value of each width with the first of the
    // next, up to the largest 32-bit signed value.
    const Case cases[] = {
        {0, "00"},
        {127, "7F"},
        {128, "80 01"},
        {16383, "FF 7F"},
        {16384, "80 80 01"},
        {2097151, "FF FF 7F"},
        {2097152, "80 80 80 01"},
        {268435455, "FF FF FF 7F"},
        {268435456, "80 80 80 80 01"},
        {2147483647, "FF FF FF FF 07"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out;
        WriteLength(out, c.n);
        EXPECT_EQ(out, Hex(c.bytes)) << c.n;
        Cursor cur(S(out));
        uint32_t back = 0;
        ASSERT_TRUE(ReadLength(cur, back)) << c.n;
        EXPECT_EQ(back, c.n);
        // Nothing may be left over; a reader that stopped early could still return the right
        // number for some values.
        EXPECT_EQ(cur.left(), 0u);
    }
}

TEST(NrbfWire, StringsReadOrFail) {
    struct Case {
        std::string bytes;
        bool ok;
        std::string text;
    };
    // Among the bad prefixes, 80 80 80 80 08 means 8 << 28 = 2^31, one more than a signed 32-bit
    // length can hold, and a lone 80 promises a byte that is not there.
    const Case cases[] = {
        {"85 00 68 65 6C 6C 6F", true, "hello"},  // a longer-than-needed prefix is accepted
        {"00", true, ""},
        {"03 E5 9F 8E", true, "城"},
        {"80 80 80 80 08", false, ""},
        {"FF FF FF FF 0F", false, ""},
        {"80", false, ""},
        {"0A 61 61 61 61 61 61 61 61 61", false, ""},  // 10 announced, 9 left
        {"02 C0 80", false, ""},                       // overlong
        {"03 ED A0 80", false, ""},                    // encoded surrogate
        {"04 F4 90 80 80", false, ""},                 // above U+10FFFF
        {"02 E5 9F", false, ""},                       // cut-off sequence
    };
    for (const auto& c : cases) {
        auto bytes = Hex(c.bytes);
        Cursor cur(S(bytes));
        std::string s;
        EXPECT_EQ(ReadLps(cur, s, "a string"), c.ok) << c.bytes;
        if (c.ok) {
            EXPECT_EQ(s, c.text);
        } else {
            // A failed read must also leave a reason in the cursor, not just return false.
            EXPECT_FALSE(cur.error.empty()) << c.bytes;
        }
    }
}

TEST(NrbfWire, DecimalText) {
    struct Case {
        std::string text;
        bool ok;
        int scale;
    };
    // The limit is 2^96 - 1 with at most 28 digits after the point, so a text can fail by size, by
    // scale or by form. A digit is required on both sides of a point.
    const Case cases[] = {
        {"1.50", true, 2},
        {"-0.001", true, 3},
        {"79228162514264337593543950335", true, 0},
        {"-79228162514264337593543950335", true, 0},
        {"0.0000000000000000000000000001", true, 28},
        {"0", true, 0},
        {"1e5", false, 0},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1,000", false, 0},
        {"1.", false, 0},
        {".5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"123456789012345678901234567890", false, 0},   // 30 digits
        {"79228162514264337593543950336", false, 0},    // the largest + 1
        {"0.00000000000000000000000000001", false, 0},  // 29 after the point
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidDecimalText(c.text), c.ok) << c.text;
        // The scale is asked for only when the text is valid; the 0 in the failing rows is a
        // filler that is never compared.
        if (c.ok) {
            EXPECT_EQ(DecimalScale(c.text), c.scale) << c.text;
        }
    }
}

TEST(NrbfWire, CharReadsOneCodeUnit) {
    struct Case {
        std::string bytes;
        bool ok;
        uint16_t unit;
    };
    // A Char is one UTF-16 unit. F0 9F 98 80 is valid UTF-8 but needs two units, so it is refused,
    // as are a lone surrogate, a cut-off sequence and a stray continuation byte.
    const Case cases[] = {
        {"7A", true, 0x7A},     {"C3 A9", true, 0xE9}, {"E2 82 AC", true, 0x20AC}, {"F0 9F 98 80", false, 0},
        {"ED A0 80", false, 0}, {"C3", false, 0},      {"80", false, 0},
    };
    for (const auto& c : cases) {
        auto bytes = Hex(c.bytes);
        Cursor cur(S(bytes));
        uint16_t u = 0;
        EXPECT_EQ(ReadChar(cur, u), c.ok) << c.bytes;
        if (!c.ok) continue;
        EXPECT_EQ(u, c.unit);
        std::vector<uint8_t> out;
        WriteChar(out, u);
        EXPECT_EQ(out, bytes);
    }
}

TEST(NrbfWire, CharArrayRunMatchesItsLength) {
    // 'A', 'é', U+1F600 (two units), '€'
    auto run = Hex("41 C3 A9 F0 9F 98 80 E2 82 AC");
    {
        Cursor cur(S(run));
        std::vector<uint16_t> units;
        // The count is in units: the run's 10 bytes are 4 characters but 5 units, because U+1F600
        // becomes D83D DE00.
        ASSERT_TRUE(ReadCharRun(cur, 5, units));
        EXPECT_EQ(units, (std::vector<uint16_t>{0x41, 0xE9, 0xD83D, 0xDE00, 0x20AC}));
        EXPECT_EQ(cur.left(), 0u);
    }
    {
        // With 3 units left for 'A', 'é' and a pair, the pair would be cut in half.
        Cursor cur(S(run));
        std::vector<uint16_t> units;
        EXPECT_FALSE(ReadCharRun(cur, 3, units));
    }
    {
        Cursor cur(S(run));
        std::vector<uint16_t> units;
        EXPECT_FALSE(ReadCharRun(cur, 6, units)) << "runs out of bytes";
    }
}

TEST(NrbfWire, DateTimeKindsAndRange) {
    struct Case {
        std::string bytes;
        int64_t ticks;
        uint8_t kind;
    };
    // The kind sits in the top two bits of the 64-bit value, above the ticks. With the low byte
    // first, these are in the last byte: 08 is kind 0, and adding 40, 80 or C0 gives kinds 1, 2
    // and 3.
    const int64_t t = 637135310450000000;  // 2020-01-02 03:04:05
    const Case cases[] = {
        {"80 00 3B 6D 30 8F D7 08", t, 0},
        {"80 00 3B 6D 30 8F D7 48", t, 1},
        {"80 00 3B 6D 30 8F D7 88", t, 2},
        {"80 00 3B 6D 30 8F D7 C8", t, 3},
        {"FF 3F 37 F4 75 28 CA 2B", DateTime::kMaxTicks, 0},
    };
    for (const auto& c : cases) {
        auto bytes = Hex(c.bytes);
        DateTime d;
        ASSERT_TRUE(DecodeDateTime(GetLE(bytes.data(), 8), d)) << c.bytes;
        EXPECT_EQ(d.ticks, c.ticks);
        EXPECT_EQ(d.kind, c.kind);
        std::vector<uint8_t> out;
        PutLE(out, EncodeDateTime(d), 8);
        EXPECT_EQ(out, bytes);
    }
    DateTime d;
    // One tick beyond the maximum still fits below the kind bits, so the range has to be checked
    // explicitly.
    EXPECT_FALSE(DecodeDateTime(static_cast<uint64_t>(DateTime::kMaxTicks) + 1, d));
}

TEST(NrbfWire, WhatIsWrittenCanBeRead) {
    // Text that is not UTF-8 is written with U+FFFD in place of each bad byte; ticks out of range are
    // clamped. Either would otherwise make the saved file unreadable.
    struct Case {
        std::string in, out;
    };
    // Replacement goes byte by byte: the two bytes of the cut-off character give two U+FFFD and
    // the three of the encoded surrogate give three, while the valid letters around a bad byte
    // stay.
    const Case texts[] = {
        {"ok", "ok"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE5\x9F", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a cut-off 城
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : texts) {
        std::vector<uint8_t> out;
        WriteLps(out, c.in);
        Cursor cur(S(out));
        std::string back;
        ASSERT_TRUE(ReadLps(cur, back, "a string")) << cur.error;
        EXPECT_EQ(back, c.out);
    }
    struct Tick {
        int64_t in, out;
    };
    // -1 has every bit set, including the two that hold the kind, so it must be clamped to 0
    // before the kind is added. The value 5 shows that ticks within range pass unchanged.
    for (Tick t : {Tick{-1, 0}, Tick{DateTime::kMaxTicks + 1, DateTime::kMaxTicks},
                   Tick{INT64_MAX, DateTime::kMaxTicks}, Tick{5, 5}}) {
        DateTime d;
        ASSERT_TRUE(DecodeDateTime(EncodeDateTime(DateTime{t.in, 2}), d)) << t.in;
        EXPECT_EQ(d.ticks, t.out);
        // The kind has to survive the clamping, so only the ticks may be changed.
        EXPECT_EQ(d.kind, 2);
    }
}

}  // namespace
}  // namespace fh::nrbf::testing
