/*
 * Moves battle maps between the package folder, the private folder and memory. Loading by number
 * first refreshes the private copy from the package, then decodes that copy through BinaryDataMgr,
 * so an earlier copy can still serve when the refresh fails. Reading by path skips the copy and
 * decodes the file's bytes directly. The two save functions take the file name from the map's own
 * id, and the name lookup at the end touches no files.
 */
#include "records/map_load.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "records/binary_data_mgr.h"
#include "records/nrbf/nrbf.h"
#include "records/text_tables.h"

namespace fh {

namespace {
// Ends in a slash because the load key and the private path append the map name as plain text.
constexpr std::string_view k地图目录 = "zhanyi/main/";
constexpr std::string_view k自制目录 = "zhanyi/else/";

std::string 文件名(std::string_view nameX) {
    return std::string(nameX) + BinaryDataMgr::kExtension;
}
}  // namespace

fs::path 地图包路径(std::string_view nameX) {
    return PackageDataDir() / std::string(k地图目录) / 文件名(nameX);
}

fs::path 地图副本路径(std::string_view nameX) {
    return BinaryDataMgr::PathOf(std::string(k地图目录) + std::string(nameX));
}

Result<void> Copy战役(std::string_view nameX) {
    // The source is read whole before the destination is touched, so an unreadable package file
    // cannot disturb an earlier copy. Only that read failure is logged here; a folder or write
    // failure is just returned.
    const fs::path from = 地图包路径(nameX);
    auto bytes = ReadFile(from);
    if (!bytes) {
        Log::Error("读取文件失败：" + bytes.message());
        return bytes.error();
    }
    const fs::path to = 地图副本路径(nameX);
    if (auto r = EnsureDir(to.parent_path()); !r) return r;
    return WriteFileAtomic(to, *bytes);
}

Result<Ref<战役>> Load战役文件(int id) {
    const std::string nameX = std::to_string(id);
    // A failed copy is logged; an earlier copy may still serve.
    auto copied = Copy战役(nameX);
    // Uses the same folder and name that 地图副本路径 gives to PathOf, without adding an extension.
    auto loaded = BinaryDataMgr::Instance().Load<战役>(std::string(k地图目录) + nameX);
    if (!loaded) return Err("地图 " + nameX + " 无法读取：" + loaded.message(), loaded.code());
    // A load can succeed and still hold no map; the copy's result then decides which message fits.
    if (!*loaded) {
        // The packaged map may be there and only its copy could not be written: say so.
        if (!copied && copied.code() != ErrorCode::missing)
            return Err("地图 " + nameX + " 无法复制到 " + 地图副本路径(nameX).string() + "：" + copied.message(),
                       copied.code());
        return Err("找不到地图 " + nameX + "（" + 地图包路径(nameX).string() + " 不存在或不是地图）",
                   ErrorCode::missing);
    }
    return std::move(loaded).value();
}

Result<Ref<战役>> 读地图文件(const fs::path& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return Err("无法读取地图文件 " + path.string() + "：" + bytes.message(), bytes.code());
    const std::string& b = *bytes;
    // The span only views the bytes, which stay alive in this function until decoding is done.
    auto root =
        nrbf::Read<战役>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    // Whatever code the decoder gave, the caller sees invalid; its message is kept in the
    // brackets.
    if (!root)
        return Err("地图文件已损坏或不是地图：" + path.string() + "（" + root.message() + "）",
                   ErrorCode::invalid);
    if (!*root) return Err("地图文件里没有地图：" + path.string(), ErrorCode::invalid);
    return std::move(root).value();
}

Result<void> Save战役(const Ref<战役>& map, const fs::path& packageDir) {
    if (!map) return Err("没有可保存的地图");
    // The target is the caller's folder, while Load战役文件 reads from PackageDataDir(), so a saved
    // map is found by number only when the two are the same.
    const fs::path dir = packageDir / std::string(k地图目录);
    if (auto r = EnsureDir(dir); !r) return r;
    const std::vector<uint8_t> bytes = nrbf::Write(map);
    const fs::path path = dir / 文件名(std::to_string(map->id));
    if (auto r = WriteFileAtomic(path,
                                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        !r)
        return r;
    Log::Debug(path.string());
    return Ok();
}

Result<void> Save数据(const Ref<战役>& map) {
    if (!map) return Err("没有可保存的地图");
    return BinaryDataMgr::Instance().Save(map, std::to_string(map->id), k自制目录);
}

// The hundreds choose the list and the rest is a position counted from 1: 203 gives mode 2 and i =
// 203 - 200 - 1 = 2, the third name of 曹魏战役.
std::string Get战役名(int num0) {
    const int mode = num0 / 100;
    const int i = num0 - 100 * mode - 1;
    auto pick = [&](const auto& list) -> std::string {
        // Exact hundreds such as 200 give i = -1, and small negative numbers also land below 0, so
        // both yield the empty name.
        return i >= 0 && i < static_cast<int>(list.size()) ? std::string(list[static_cast<size_t>(i)]) : "";
    };
    switch (mode) {
        case 0:
            return pick(文字::自由征服);
        case 1:
            return pick(文字::蜀汉战役);
        case 2:
            return pick(文字::曹魏战役);
        default:
            return "";
    }
}

}  // namespace fh
