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
    fs::path path = SAVE_PATH() + std::string(中间) + std::string(fileName) + kExtension;
    if (auto r = WriteFileAtomic(path, bytes); !r) {
        Log::Error("保存失败：" + path.string() + "：" + r.message());
        return r;
    }
    return Ok();
}

Result<std::optional<std::string>> BinaryDataMgr::LoadBytes(std::string_view fileName) {
    fs::path path = PathOf(fileName);
    auto bytes = ReadFile(path);
    if (!bytes) {
        if (bytes.code() == ErrorCode::missing) {
            Log::Info("不存在" + path.string());
            return std::optional<std::string>();
        }
        return Err("无法读取文件：" + path.string() + "（" + bytes.message() + "）", ErrorCode::unreadable);
    }
    return std::optional<std::string>(std::move(bytes).value());
}

}  // namespace fh
