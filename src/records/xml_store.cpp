/*
 * Supplies the plain functions behind the store's templates: the text form of scalar values, the
 * check of a parsed document, and the places where files live. On saving, Writer calls
 * FormatScalar for each scalar and IsXmlText for each text. On loading, XmlDataMgr takes a path
 * list, ReadFirst returns the first file present, ParseDocument checks its root, and Reader hands
 * element texts to ParseScalar. Dates pass through day counts, with ticks counted from 0001-01-01
 * and the system's time from 1970-01-01. Failures come back as false or an error result.
 */
#include "records/xml_store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/log.h"
#include "records/tool.h"

namespace fh {

namespace xml {

namespace {

// A tick is 100 nanoseconds, so a day holds 864,000,000,000 of them and needs 64-bit arithmetic.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kUnixEpochDays = 719'162;  // 0001-01-01 to 1970-01-01

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

// Strips the '+' that from_chars does not take and requires the whole text to be used. On "12x" it
// returns false with v already set to 12, so v means nothing after a failure.
template <class I>
bool ParseInteger(std::string_view s, I& v) {
    s = Trim(s);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The XML spellings INF and -INF are handled here because Tool::Shortest would write "Infinity".
template <class F>
std::string FormatReal(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    return Tool::Shortest(v);
}

template <class F>
bool ParseReal(std::string_view s, F& v) {
    s = Trim(s);
    if (s == "INF") return v = std::numeric_limits<F>::infinity(), true;
    if (s == "-INF") return v = -std::numeric_limits<F>::infinity(), true;
    if (s == "NaN") return v = std::numeric_limits<F>::quiet_NaN(), true;
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last and keeps the month formula free
    // of leap cases. For 1970-01-01, y becomes 1969, era 4 and doe 135080; 4 × 146097 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    // Rounds toward minus infinity, so yoe stays within 0..399 for negative years too.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Here mp counts months from March as 0, so January and February (10 and
// 11) belong to the next civil year, which the final + (m <= 2) restores.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// m must be 1..12, as it indexes the table; the date parser tests the month before calling.
int DaysIn(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// The local zone's offset from UTC, in seconds, at the instant `utcTicks`.
int64_t LocalOffsetSeconds(int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>(utcTicks / kTicksPerSecond - kUnixEpochDays * 86'400);
    std::tm tm{};
    // A time the system cannot convert is treated as UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    // The length test comes first, so callers may ask for positions past the end and simply get
    // false.
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string FormatScalar(int32_t v) {
    return std::to_string(v);
}
std::string FormatScalar(int64_t v) {
    return std::to_string(v);
}
std::string FormatScalar(float v) {
    return FormatReal(v);
}
std::string FormatScalar(double v) {
    return FormatReal(v);
}
std::string FormatScalar(bool v) {
    return v ? "true" : "false";
}

std::string FormatScalar(const DateTime& v) {
    // Out-of-range ticks are held at the ends, so the calendar steps below never see a negative
    // time.
    int64_t ticks = std::clamp<int64_t>(v.ticks, 0, DateTime::kMaxTicks);
    int y, m, d;
    // Rebases the day number from year 1 to 1970, which is what CivilFromDays expects.
    CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays, y, m, d);
    int64_t inDay = ticks % kTicksPerDay;
    int64_t secs = inDay / kTicksPerSecond;
    int64_t frac = inDay % kTicksPerSecond;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, static_cast<int>(secs / 3600),
                  static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
    std::string out = buf;
    if (frac) {
        // Padded to seven places before trimming, so 5,000,000 ticks become ".5" and 50,000 become
        // ".005". The trimming loop stops at a digit because frac is not zero.
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    if (v.kind == DateTime::kUtc) {
        out += "Z";
    } else if (v.kind == DateTime::kLocal) {
        // The stored ticks are local time, but the offset is looked up by UTC instant. The inner
        // call treats them as UTC for a first estimate, and the outer call asks again at the
        // corrected instant. At +08:00, 12:00 local is looked up as 04:00 UTC.
        int64_t off = LocalOffsetSeconds(ticks - LocalOffsetSeconds(ticks) * kTicksPerSecond);
        char sign = off < 0 ? '-' : '+';
        int64_t a = off < 0 ? -off : off;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(a / 3600),
                      static_cast<int>(a / 60 % 60));
        out += buf;
    }
    return out;
}

bool ParseScalar(std::string_view s, int32_t& v) {
    return ParseInteger(s, v);
}
bool ParseScalar(std::string_view s, int64_t& v) {
    return ParseInteger(s, v);
}
bool ParseScalar(std::string_view s, float& v) {
    return ParseReal(s, v);
}
bool ParseScalar(std::string_view s, double& v) {
    return ParseReal(s, v);
}

bool ParseScalar(std::string_view s, bool& v) {
    s = Trim(s);
    if (s == "true" || s == "1") return v = true, true;
    if (s == "false" || s == "0") return v = false, true;
    return false;
}

bool ParseScalar(std::string_view s, DateTime& v) {
    s = Trim(s);
    int y, mo, d, h, mi, se;
    // The four-digit read and the length test come before any direct indexing, so s[4] to s[16]
    // exist when they are read.
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' ||
        !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, se))
        return false;
    // The month is tested before DaysIn uses it as an index. Hour 24 and second 60 are refused.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysIn(y, mo) || h > 23 || mi > 59 || se > 59)
        return false;
    size_t at = 19;
    int64_t frac = 0;
    if (at < s.size() && s[at] == '.') {
        size_t n = 0;
        ++at;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            // Digits beyond the seventh are consumed but dropped, not rounded; shorter fractions
            // are scaled up below, so ".5" becomes 5,000,000 ticks.
            if (n < 7) frac = frac * 10 + (s[at] - '0');
            ++n, ++at;
        }
        if (n == 0) return false;
        for (; n < 7; ++n) frac *= 10;
    }
    int64_t ticks = (DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) + kUnixEpochDays) *
                        kTicksPerDay +
                    (h * 3600LL + mi * 60LL + se) * kTicksPerSecond + frac;
    uint8_t kind = DateTime::kUnspecified;
    // No suffix leaves the kind unspecified and the ticks as written.
    if (at == s.size()) {
    } else if (s.substr(at) == "Z") {
        kind = DateTime::kUtc;
    } else if ((s[at] == '+' || s[at] == '-') && s.size() == at + 6 && s[at + 3] == ':') {
        int oh, om;
        if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om) || oh > 14 || om > 59) return false;
        // For 12:00+02:00 the offset is 7200 s and the instant 10:00 UTC; on a machine at +08:00
        // it is stored as 18:00 local. The written offset itself is not kept.
        int64_t off = (oh * 3600LL + om * 60LL) * (s[at] == '-' ? -1 : 1);
        // A time with an offset is read as the local time of that instant.
        int64_t utc = ticks - off * kTicksPerSecond;
        ticks = utc + LocalOffsetSeconds(utc) * kTicksPerSecond;
        kind = DateTime::kLocal;
    } else {
        return false;
    }
    // Applying an offset can push a date near either end out of range. v is assigned only after
    // this last check, so a refused date leaves it unchanged.
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return false;
    v.ticks = ticks;
    v.kind = kind;
    return true;
}

bool IsXmlText(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        // U+FFFE and U+FFFF are not characters of XML.
        if (c == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(s[i + 2]) & 0xFE) == 0xBE)
            return false;
    }
    return true;
}

// Accepts any prefix, since the namespace is not resolved: "xsi:nil" and "nil" both count. The
// first such attribute decides.
bool IsNil(const pugi::xml_node& el) {
    for (pugi::xml_attribute a = el.first_attribute(); a; a = a.next_attribute()) {
        std::string_view n = a.name();
        if (n == "nil" || (n.size() > 4 && n.substr(n.size() - 4) == ":nil")) {
            std::string_view v = Trim(a.value());
            return v == "true" || v == "1";
        }
    }
    return false;
}

// A null root or dictionary entry declares the prefix on itself; a null list item passes false and
// relies on an enclosing element's declaration.
void MarkNil(pugi::xml_node el, bool declare) {
    el.append_attribute("xsi:nil") = "true";
    if (declare) el.append_attribute("xmlns:xsi") = kXsiNs;
}

void DeclareNamespaces(pugi::xml_node el) {
    el.append_attribute("xmlns:xsi") = kXsiNs;
    el.append_attribute("xmlns:xsd") = kXsdNs;
}

Result<void> ParseDocument(std::string_view text, pugi::xml_document& doc, const std::string& rootName) {
    if (text.size() > kMaxFileBytes) return Err("XML 文件过大", ErrorCode::invalid);
    // Line ends are kept as written, so "\r\n" inside a text reads back unchanged, and a text of blanks
    // alone stays a text of blanks.
    const unsigned flags = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    // load_buffer parses a copy of its own, so doc stays valid after text is gone.
    auto r = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!r)
        return Err("XML 格式错误（第 " + std::to_string(r.offset) + " 字节：" + r.description() + "）",
                   ErrorCode::invalid);
    pugi::xml_node root = doc.document_element();
    if (!root || rootName != root.name())
        return Err("XML 的根元素应为 <" + rootName + ">，却是 <" + std::string(root.name()) + ">",
                   ErrorCode::invalid);
    return Ok();
}

}  // namespace xml

XmlDataMgr& XmlDataMgr::Instance() {
    static XmlDataMgr instance;
    return instance;
}

fs::path XmlDataMgr::SavePath(std::string_view fileName) {
    return PrivateDataDir() / (std::string(fileName) + ".xml");
}

fs::path XmlDataMgr::SavePath1(std::string_view fileName) {
    return PackageDataDir() / "Xml" / (std::string(fileName) + ".xml");
}

// Order is priority: a file in the private folder hides the package's file of the same name.
std::vector<fs::path> XmlDataMgr::LoadPaths(std::string_view fileName) {
    return {SavePath(fileName), PackageDataDir() / (std::string(fileName) + ".xml")};
}

// The second path is the one SaveData1 writes, so a private "Xml/" file of that name is read in
// its place.
std::vector<fs::path> XmlDataMgr::LoadPaths1(std::string_view fileName) {
    return {PrivateDataDir() / "Xml" / (std::string(fileName) + ".xml"), SavePath1(fileName)};
}

void XmlDataMgr::LogPath(const fs::path& path) {
    Log::Debug(path.string());
}

Result<std::optional<std::pair<fs::path, std::string>>> XmlDataMgr::ReadFirst(
    const std::vector<fs::path>& paths) {
    for (const auto& p : paths) {
        std::error_code ec;
        auto size = fs::file_size(p, ec);
        // A failed size query is not reported here; ReadFile below meets the same path and its
        // error code decides.
        if (!ec && size > xml::kMaxFileBytes) return Err("XML 文件过大：" + p.string(), ErrorCode::invalid);
        auto text = ReadFile(p);
        if (text) return std::optional(std::pair(p, std::move(text).value()));
        // Only a missing file moves on to the next path. Any other failure ends the search, so an
        // unreadable private file is reported instead of being silently replaced by the package's
        // copy.
        if (text.code() != ErrorCode::missing) return text.error();
    }
    // An empty optional is success, not failure: Load answers it with a newly constructed record.
    return std::optional<std::pair<fs::path, std::string>>();
}

}  // namespace fh
