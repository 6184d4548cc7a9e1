// art_gen OUT_DIR [PLACES.tsv MAP.txt...]: paints the game's pictures and synthesizes its sounds into the
// package data folder OUT_DIR; the leaders of the given map sources get portraits too.

#include <iostream>

#include "tools/art_gen/generate.h"
#include "tools/art_gen/paint.h"
#include "tools/map_compiler/map_source.h"

int main(int argc, char** argv) {
    using namespace fh;
    if (argc < 2) {
        std::cerr << "用法: art_gen 输出文件夹 [地点表 地图源...]\n";
        return 2;
    }
    std::vector<Ref<战役>> maps;
    if (argc > 3) {
        auto places = maps::读地点表文件(argv[2]);
        if (!places) {
            std::cerr << places.message() << "\n";
            return 1;
        }
        for (int i = 3; i < argc; ++i) {
            auto m = maps::编译地图文件(argv[i], *places);
            if (!m) {
                std::cerr << m.message() << "\n";
                return 1;
            }
            maps.push_back(std::move(m).value());
        }
    }
    if (!art::字体::Get().ok())
        std::cerr << "art_gen: 找不到 Noto CJK 字体 (fonts-noto-cjk), 图片不带文字\n";
    else
        std::cout << "art_gen: 字体 " << art::字体::Get().file() << "\n";
    auto r = art::生成(fs::path(argv[1]), maps);
    if (!r) {
        std::cerr << r.message() << "\n";
        return 1;
    }
    std::cout << "art_gen: " << r->pictures << " 张图片, " << r->sounds << " 段声音, " << r->written
              << " 个文件更新\n";
    return 0;
}
