/*
 * Turns numbers into the texts the game shows, reads typed numbers back, and holds wide values
 * inside the int range. Fixed-point texts all end in FixedOf, which rounds the decimal digits from
 * ShortestFixedDigits, not the binary value; the signed, percentage and trimmed forms only add
 * signs, units or trimming around it. Compact counts go through Magnitude and WanForm, so both
 * integer widths share one set of thresholds below the 亿 range. The file keeps no state of its
 * own; RandomRound advances the generator it uses. Failed parsing gives an empty optional, while
 * conversions out of range saturate.
 */
#include "records/tool.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/random.h"
#include "records/option_rows.h"

namespace fh {

namespace {

// Being a template matters: 0.1f yields "0.1" as a float, whereas widening it to double first
// would expose digits such as 0.10000000149.
template <class T>
std::string ShortestFixedDigits(T a) {
    // The widest shortest fixed form of a double is a little over 300 digits.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    if (r.ec != std::errc()) return "0";
    return std::string(buf, r.ptr);
}

// Rounds on text: with 2 decimals, 9.996 splits into "9" and "996", the third digit '6' asks for
// rounding up, and "999" carries to "1000", which is cut into "10.00".
template <class T>
std::string FixedOf(T a, int decimals) {
    if (std::isnan(a)) return "NaN";
    if (std::isinf(a)) return a < 0 ? "-Infinity" : "Infinity";
    if (decimals < 0) decimals = 0;
    if (decimals > 99) decimals = 99;
    bool negative = std::signbit(a);
    std::string s = ShortestFixedDigits(std::fabs(a));
    size_t dot = s.find('.');
    std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // The first dropped digit has to be read here, because the resize below cuts it off (or pads a
    // short fraction with zeros).
    bool up = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    std::string digits = whole + frac;
    if (up) {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            // The carry ran past the first digit, so the number gains a place. The decimal point
            // is set by counting from the end, so the extra digit needs no other adjustment.
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
        }
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
    // Tested after rounding, so -0.001 with 2 decimals gives "0.00" without a minus.
    bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !zero) out.insert(out.begin(), '-');
    return out;
}

// Exponents -5 to 14 are written out in full, so 0.00001 stays plain and 1e15 becomes "1E+15".
// Zero returns early, which also drops the sign of -0.
template <class T>
std::string ShortestOf(T a) {
    if (std::isnan(a)) return "NaN";
    if (std::isinf(a)) return a < 0 ? "-Infinity" : "Infinity";
    if (a == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    size_t e = sci.find('e');
    int exp = std::atoi(sci.c_str() + e + 1);
    if (exp >= -5 && exp < 15) return ShortestFixedDigits(a);
    // The class library's exponent form: "1E+20", "1E-07".
    std::string mant = sci.substr(0, e);
    char sign = exp < 0 ? '-' : '+';
    int ae = exp < 0 ? -exp : exp;
    std::string es = std::to_string(ae);
    if (es.size() < 2) es.insert(es.begin(), '0');
    return mant + "E" + sign + es;
}

// The compact form of a non-negative count up to the 万 forms (the 32-bit rules).
std::string WanForm(uint64_t m) {
    // Halves round up: 12345 gives k = 12 and "1.2万", 10001 gives k = 10 and "1万", and 95000 gives
    // "10万".
    if (m <= 10000) return std::to_string(m);
    if (m <= 90000) {
        uint64_t k = (m + 500) / 1000;
        if (k % 10 == 0) return std::to_string(k / 10) + "万";
        return std::to_string(k / 10) + "." + std::to_string(k % 10) + "万";
    }
    return std::to_string((m + 5000) / 10000) + "万";
}

// Negating in unsigned arithmetic gives the smallest int64_t its true magnitude, where a signed
// negation would overflow.
uint64_t Magnitude(int64_t a) {
    return a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
}

// The limits are exclusive: exactly 100 still gets one decimal and exactly 10 gets two.
int DecimalsBySize(float magnitude) {
    return magnitude > 100 ? 0 : magnitude > 10 ? 1 : 2;
}

}  // namespace

int Tool::SaturateToInt(double v) {
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {
bool 空白(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
std::string_view 去空白(std::string_view s) {
    while (!s.empty() && 空白(s.front())) s.remove_prefix(1);
    while (!s.empty() && 空白(s.back())) s.remove_suffix(1);
    return s;
}
bool 数字(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<float> Tool::ParseFloat(std::string_view s) {
    s = 去空白(s);
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    // Only digits or a point may follow the sign: from_chars would also take "inf" and "nan".
    if (body.empty() || !(数字(body.front()) || body.front() == '.')) return std::nullopt;
    // from_chars accepts a leading '-' but not a '+'. The check above has already ruled out an
    // empty text and a second sign.
    if (s.front() == '+') s.remove_prefix(1);
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, so "1.5x" is refused, as is "1e99", which does not fit a
    // float.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

int Tool::SaturateToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int64_t Tool::SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // Only two operands of the same sign can overflow, so the sign of b alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

std::optional<int> Tool::ParseInt(std::string_view s) {
    s = 去空白(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Lets 2147483648 through for the sake of -2147483648; the check after the sign is applied
        // refuses it as a positive. Stopping here also keeps v far from overflowing on long input.
        if (v > int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

int Tool::RandomRound(float number) {
    return RandomRound(number, Random::rng());
}

int Tool::RandomRound(float number, Rng& rng) {
    // Drawn before the number is looked at, so the generator advances equally for whole numbers
    // and NaN. For 2.3, a draw below about 0.3 gives 3, otherwise 2.
    float r = rng.Value();
    float f = std::floor(number);
    if (r < number - f) return SaturateToInt(static_cast<double>(std::ceil(number)));
    return SaturateToInt(static_cast<double>(f));
}

std::string Tool::Convert(int number) {
    if (number == 0) return std::string(digits[0]);
    // units ends at 万, so five digits are the most the loop can name.
    if (number < 0 || number >= 100000) return std::to_string(number);
    std::string dec = std::to_string(number);
    const size_t n = dec.size();
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        int d = dec[i] - '0';
        if (d != 0) {
            // Only two-digit numbers drop the leading 一: 15 is 十五, but 115 keeps 一百一十五.
            if (i == 0 && d == 1 && n == 2) {
                out += units[1];
            } else {
                out += digits[d];
                out += units[n - i - 1];
            }
        } else if (i > 0 && dec[i - 1] != '0') {
            // A run of zeros adds a single 零, as in 10005, 一万零五. The one left at the end of 100 is
            // removed after the loop, by its byte length, since the character takes several bytes.
            out += digits[0];
        }
    }
    const std::string_view zero = digits[0];
    if (out.size() >= zero.size() && out.compare(out.size() - zero.size(), zero.size(), zero) == 0)
        out.resize(out.size() - zero.size());
    return out;
}

std::string Tool::显示(int a) {
    uint64_t m = Magnitude(a);
    if (a < 0) return m <= 10000 ? std::to_string(a) : "-" + WanForm(m);
    return WanForm(m);
}

std::string Tool::显示(int64_t a) {
    uint64_t m = Magnitude(a);
    if (a < 0) return m <= 10000 ? std::to_string(a) : "-" + WanForm(m);
    // Tested from the largest range down: 123456789 gives k = 12 and "1.2亿", while exactly
    // 100000000 falls through to "10000万".
    if (m > 900000000) return std::to_string((m + 50000000) / 100000000) + "亿";
    if (m > 100000000) {
        uint64_t k = (m + 5000000) / 10000000;
        if (k % 10 == 0) return std::to_string(k / 10) + "亿";
        return std::to_string(k / 10) + "." + std::to_string(k % 10) + "亿";
    }
    return WanForm(m);
}

std::string Tool::显示(float a, bool 百分比) {
    if (std::isnan(a)) return "NaN";
    if (百分比) {
        float p = a * 100.0f;
        return (a >= 0 ? "+" : "") + Fixed(p, 2) + "%";
    }
    // Fixed writes the minus of a negative value itself, so only the plus is added here.
    if (a >= 0) return "+" + Fixed(a, DecimalsBySize(a));
    return Fixed(a, DecimalsBySize(-a));
}

std::string Tool::显示1(float a, bool 百分比, int 位数) {
    if (百分比) return Fixed(a * 100.0f, 位数 < 0 ? 2 : 位数) + "%";
    return Fixed(a, 位数 < 0 ? DecimalsBySize(std::fabs(a)) : 位数);
}

std::string Tool::去零保留1(float value, bool 百分比, bool 正号) {
    float v = 百分比 ? value * 100.0f : value;
    std::string s = Fixed(v, 1);
    // The ".0" must go before "%" is appended, or it would no longer be at the end.
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (百分比) s += "%";
    if (正号 && value > 0) s.insert(s.begin(), '+');
    return s;
}

std::string Tool::Shortest(float a) {
    return ShortestOf(a);
}
std::string Tool::Shortest(double a) {
    return ShortestOf(a);
}
std::string Tool::Fixed(double a, int decimals) {
    return FixedOf(a, decimals);
}
std::string Tool::Fixed(float a, int decimals) {
    return FixedOf(a, decimals);
}

void Tool::变灰(OptionButton* b) {
    恢复(b, Color{0.5f, 0.5f, 0.5f, 1});
}

void Tool::恢复(OptionButton* b, const Color& c) {
    if (!b) return;
    if (OptionText* t = b->FindFirstText()) t->SetColor(c);
}

}  // namespace fh
