// Compiles the map sources into the package's map files:
//     map_compiler <places.tsv> <package data folder> <source.txt>...
// Any fault stops the build with a message naming the file and line.

#include <cstdio>
#include <map>
#include <string>

#include "records/map_load.h"
#include "tools/map_compiler/map_source.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "用法：map_compiler 地点表 包数据目录 地图源...\n");
        return 2;
    }
    auto places = fh::maps::读地点表文件(argv[1]);
    if (!places) {
        std::fprintf(stderr, "%s\n", places.message().c_str());
        return 1;
    }
    std::map<int, std::string> seen;
    for (int i = 3; i < argc; ++i) {
        auto m = fh::maps::编译地图文件(argv[i], *places);
        if (!m) {
            std::fprintf(stderr, "%s\n", m.message().c_str());
            return 1;
        }
        if (auto [it, fresh] = seen.emplace((*m)->id, argv[i]); !fresh) {
            std::fprintf(stderr, "%s: 地图编号 %d 与 %s 重复\n", argv[i], (*m)->id, it->second.c_str());
            return 1;
        }
        if (auto r = fh::maps::核对名称(**m, argv[i]); !r) {
            std::fprintf(stderr, "%s\n", r.message().c_str());
            return 1;
        }
        if (auto r = fh::Save战役(*m, argv[2]); !r) {
            std::fprintf(stderr, "%s\n", r.message().c_str());
            return 1;
        }
    }
    return 0;
}
