// Builds the start-up font atlas ahead, from the glyph list, into the package data folder:
//     font_atlas <glyphs.txt> <out file>
// Without the game's font there is nothing to build ahead: it says so and writes no file, and the game
// builds the atlas from whatever font it finds.

#include <imgui.h>

#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "用法：font_atlas 字形表 输出文件\n");
        return 2;
    }
    auto list = fh::ReadFile(argv[1]);
    if (!list) {
        std::fprintf(stderr, "%s\n", list.message().c_str());
        return 1;
    }
    fh::widgets::Glyphs::AddText(*list);
    ImGui::CreateContext();
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    int rc = 0;
    if (!fh::widgets::BuildFonts(atlas)) {
        std::fprintf(stderr, "font_atlas: 没有游戏字体 %s, 不预先构建字体图集\n", fh::widgets::kCjkFontPath);
        std::error_code ec;
        fh::fs::remove(argv[2], ec);
    } else if (auto r = fh::widgets::SaveBuiltFonts(atlas, argv[2]); !r) {
        std::fprintf(stderr, "%s\n", r.message().c_str());
        rc = 1;
    }
    fh::widgets::ReleaseFonts(atlas);
    ImGui::DestroyContext();
    return rc;
}
