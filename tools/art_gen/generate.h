#pragma once
// Writes every picture and sound the game names under a package data folder.

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "records/map_record.h"

namespace fh::art {

struct 生成结果 {
    int pictures = 0, sounds = 0;
    int written = 0;  // files whose bytes changed (the rest were left untouched)
};

// The file a resource path is written to: the path under `dir` with the extension.
fs::path 文件(const fs::path& dir, const std::string& path, const char* ext);

// Paints and synthesizes everything into `dir`; the leaders of `maps` get portraits too.
Result<生成结果> 生成(const fs::path& dir, const std::vector<Ref<战役>>& maps);

}  // namespace fh::art
