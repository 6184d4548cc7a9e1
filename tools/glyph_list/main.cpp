// Lists every character past ASCII that the game's sources and data files hold, so the font atlas
// built at start-up already has the glyphs of every text a screen can show:
//     glyph_list <out file> <folder>...
// Folders are searched for .cpp, .h, .txt, .tsv and .cfg files. The list is one line of UTF-8.

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/utf8.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "用法：glyph_list 输出文件 文件夹...\n");
        return 2;
    }
    auto seen = std::make_unique<std::bitset<0x10000>>();
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(argv[i], ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = it->path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".txt" && ext != ".tsv" && ext != ".cfg") continue;
            auto text = fh::ReadFile(it->path());
            if (!text) {
                std::fprintf(stderr, "%s\n", text.message().c_str());
                return 1;
            }
            for (std::size_t k = 0; k < text->size();) {
                const char32_t cp = fh::NextCodePoint(*text, k);
                if (cp >= 0x80 && cp < 0x10000 && cp != fh::kReplacementChar) seen->set(cp);
            }
        }
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", argv[i], ec.message().c_str());
            return 1;
        }
    }
    std::string out;
    for (char32_t cp = 0x80; cp < 0x10000; ++cp)
        if (seen->test(cp)) fh::AppendUtf8(out, cp);
    out += '\n';
    if (auto r = fh::WriteFileAtomic(argv[1], out); !r) {
        std::fprintf(stderr, "%s\n", r.message().c_str());
        return 1;
    }
    return 0;
}
