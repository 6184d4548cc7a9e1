/*
 * Reads the primitive values of a row table in file order for the header's decoding templates; a
 * failed read returns false and makes the decoder give up the whole table.
 */
#include "records/row_tables.h"

#include "engine/core/utf8.h"

namespace fh {

namespace rowtable {

bool Cursor::I32(int32_t& v) {
    if (left() < 4) return false;
    uint32_t u = 0;
    // Building from the highest byte down gives the same result on any host: 2C 01 00 00 becomes
    // 300. The unsigned cast keeps bytes from 0x80 up from sign-extending.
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
    v = Str(ToValidUtf8(b_.substr(pos_, static_cast<size_t>(n))));
    // Advances by the stored byte count, since the repaired text may have another length.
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
