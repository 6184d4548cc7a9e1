#include "records/row_tables.h"

namespace fh {

namespace rowtable {

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when the bytes there are not one.
size_t Utf8Length(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::string LossyUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = Utf8Length(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace

bool Cursor::I32(int32_t& v) {
    if (left() < 4) return false;
    uint32_t u = 0;
    for (int k = 3; k >= 0; --k) u = u << 8 | static_cast<unsigned char>(b_[pos_ + k]);
    v = static_cast<int32_t>(u);
    pos_ += 4;
    return true;
}

bool Cursor::F32(float& v) {
    int32_t bits;
    if (!I32(bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool Cursor::Bool(bool& v) {
    if (left() < 1) return false;
    v = b_[pos_++] != 0;
    return true;
}

bool Cursor::Text(Str& v, std::string& why) {
    int32_t n;
    if (!I32(n)) {
        why = Truncated(pos_, "文字长度");
        return false;
    }
    if (n < 0 || static_cast<size_t>(n) > left()) {
        why = "文字长度 " + std::to_string(n) + " 超出文件";
        return false;
    }
    v = Str(LossyUtf8(b_.substr(pos_, static_cast<size_t>(n))));
    pos_ += static_cast<size_t>(n);
    return true;
}

std::string Truncated(size_t pos, const char* what) {
    return "文件在 " + std::to_string(pos) + " 字节处提前结束（" + what + "）";
}

}  // namespace rowtable

RowTables& RowTables::Instance() {
    static RowTables instance;
    return instance;
}

fs::path RowTables::DATA_BINARY_PATH() {
    return PackageDataDir() / "Binary";
}

}  // namespace fh
