/*
 * Turns record file names into paths under the private data folder and moves whole files between
 * disk and memory. Saving creates the folder first and then writes atomically, while loading goes
 * through LoadBytesInto, which keeps a missing file apart from an unreadable one. A thread-local
 * spare string lends its memory to one ReadBuffer at a time, so repeated loads on a thread can
 * reuse it.
 */
#include "records/binary_data_mgr.h"

#include <optional>

namespace fh {

BinaryDataMgr& BinaryDataMgr::Instance() {
    static BinaryDataMgr instance;
    return instance;
}

std::string BinaryDataMgr::DATA_BINARY_PATH() {
    return PackageDataDir().string() + "/Binary/";
}

std::string BinaryDataMgr::SAVE_PATH() {
    // Trailing slashes go before the suffix is added: "/a/b//" becomes "/a/b/Data/".
    std::string base = PrivateDataDir().string();
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/Data/";
}

fs::path BinaryDataMgr::PathOf(std::string_view fileName) {
    return fs::path(SAVE_PATH() + std::string(fileName) + kExtension);
}

Result<void> BinaryDataMgr::SaveBytes(std::string_view bytes, std::string_view fileName,
                                      std::string_view 中间) {
    fs::path folder = SAVE_PATH();
    if (!中间.empty()) folder = SAVE_PATH() + std::string(中间);
    if (auto r = EnsureDir(folder); !r) return r;
    // The parts are joined as plain text, so 中间 must bring its own "/": "x/" with "a" gives
    // "x/a.qbxw", but "x" would give "xa.qbxw".
    fs::path path = SAVE_PATH() + std::string(中间) + std::string(fileName) + kExtension;
    if (auto r = WriteFileAtomic(path, bytes); !r) {
        Log::Error("保存失败：" + path.string() + "：" + r.message());
        return r;
    }
    return Ok();
}

Result<bool> BinaryDataMgr::LoadBytesInto(std::string_view fileName, std::string& into) {
    fs::path path = PathOf(fileName);
    if (auto r = ReadFileInto(path, into); !r) {
        if (r.code() == ErrorCode::missing) {
            Log::Info("不存在" + path.string());
            return false;
        }
        return Err("无法读取文件：" + path.string() + "（" + r.message() + "）", ErrorCode::unreadable);
    }
    return true;
}

Result<std::optional<std::string>> BinaryDataMgr::LoadBytes(std::string_view fileName) {
    std::string bytes;
    auto found = LoadBytesInto(fileName, bytes);
    if (!found) return found.error();
    if (!*found) return std::optional<std::string>();
    return std::optional<std::string>(std::move(bytes));
}

namespace {
struct SpareRead {
    std::string bytes;
    bool inUse = false;
};
thread_local SpareRead gSpareRead;
// A larger file (a big map) gives its memory back rather than holding it for the thread's life.
constexpr size_t kKeptReadBytes = 4 << 20;
}  // namespace

BinaryDataMgr::ReadBuffer::ReadBuffer() {
    if (gSpareRead.inUse) return;
    gSpareRead.inUse = true;
    spare_ = true;
    bytes.swap(gSpareRead.bytes);
}

BinaryDataMgr::ReadBuffer::~ReadBuffer() {
    if (!spare_) return;
    // The constructor's swap left the spare empty, so when an oversized buffer is not swapped
    // back, its memory is freed with this object and the next load starts small.
    if (bytes.capacity() <= kKeptReadBytes) bytes.swap(gSpareRead.bytes);
    gSpareRead.inUse = false;
}

}  // namespace fh
