/*
 * Paints each listed picture and synthesizes each listed sound in memory, then writes the ones
 * whose bytes differ from the file on disk. The first failure ends the run with its error, and
 * files already written stay.
 */
#include "tools/art_gen/generate.h"

#include "tools/art_gen/pictures.h"
#include "tools/art_gen/sound.h"

namespace fh::art {

namespace {

// Writes only changed bytes, so a rebuild leaves the files (and what depends on them) alone.
Result<bool> 写(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // Empty bytes count as a failed generation, and an existing file is kept.
    if (bytes.empty()) return Err("无法生成 " + file.string());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto old = ReadFile(file); old && *old == text) return false;
    if (auto r = EnsureDir(file.parent_path()); !r) return r.error();
    if (auto r = WriteFileAtomic(file, std::string(text)); !r) return r.error();
    return true;
}

}  // namespace

fs::path 文件(const fs::path& dir, const std::string& path, const char* ext) {
    // The char8_t string marks the bytes as UTF-8, whatever the system's narrow encoding is.
    fs::path f = dir / fs::path(std::u8string(path.begin(), path.end()));
    // Appended, not replaced, so a dot within the name survives.
    f += ext;
    return f;
}

Result<生成结果> 生成(const fs::path& dir, const std::vector<Ref<战役>>& maps) {
    生成结果 out;
    for (const 资源::图& g : 资源::图片清单(maps)) {
        auto w = 写(文件(dir, g.path, ".png"), 画(g));
        if (!w) return w.error();
        out.pictures++;
        out.written += *w ? 1 : 0;
    }
    for (const std::string& s : 资源::声音清单()) {
        auto w = 写(文件(dir, s, ".wav"), Wav(合成(s)));
        if (!w) return w.error();
        out.sounds++;
        out.written += *w ? 1 : 0;
    }
    return out;
}

}  // namespace fh::art
