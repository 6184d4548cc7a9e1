#pragma once
// Map files: the packaged maps under the package data folder's "zhanyi/main/", copied into the private
// folder before every load, and the names of the shipped maps.

#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "records/map_record.h"

namespace fh {

// Where the package keeps map number id, and where its private copy goes.
fs::path 地图包路径(std::string_view nameX);
fs::path 地图副本路径(std::string_view nameX);

// Copies the packaged map nameX over its private copy. A packaged map that cannot be read is logged
// ("读取文件失败：") and leaves an earlier copy in place.
Result<void> Copy战役(std::string_view nameX);

// Copies map number id and loads the copy. A map that is missing everywhere, damaged, or holds no map is
// an error with a message naming the file; nothing is half-loaded.
Result<Ref<战役>> Load战役文件(int id);

// A map file read as it is (no copy): the headless battle's --map-file.
Result<Ref<战役>> 读地图文件(const fs::path& path);

// Writes a map into the package folder ("zhanyi/main/" + id + ".qbxw"), as the editor does in a
// development run; the test harness uses it for its fixture map.
Result<void> Save战役(const Ref<战役>& map, const fs::path& packageDir);

// Writes the map as it is into the private data folder's "zhanyi/else/" + id, where the editor keeps its
// maps (nothing in the game reads them back).
Result<void> Save数据(const Ref<战役>& map);

// The shipped map's name of map number num0, or "" for a number in no list.
std::string Get战役名(int num0);

}  // namespace fh
