/*
 * Finds picture files in the package's data, decodes them to RGBA and remembers by path whether
 * that worked. Available and Load both go through LoadLogged, which resolves the path with FileOf,
 * reads the file and hands the bytes to Decode. Available answers from the remembered results when
 * it can; Load goes to the file again and updates them.
 */
#include "engine/draw/pictures.h"

#include <stb_image.h>

#include <climits>
#include <map>

#include "engine/core/log.h"

namespace fh::pictures {

namespace {

std::map<std::string, bool, std::less<>>& Known() {
    static std::map<std::string, bool, std::less<>> known;
    return known;
}

std::optional<Picture> LoadLogged(std::string_view path) {
    const std::string key = "picture:" + std::string(path);
    fs::path file = FileOf(path);
    if (file.empty()) {
        Log::Once(key, "找不到图片: " + std::string(path) + ", 改用程序绘制");
        return std::nullopt;
    }
    auto bytes = ReadFile(file);
    std::optional<Picture> pic;
    if (bytes) pic = Decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!pic) Log::Once(key, "图片无法读取: " + std::string(path) + ", 改用程序绘制");
    return pic;
}

}  // namespace

std::optional<Picture> Decode(std::span<const uint8_t> bytes) {
    // stb_image takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
    if (!px) return std::nullopt;
    Picture pic;
    pic.width = w;
    pic.height = h;
    pic.rgba.assign(px, px + size_t(w) * size_t(h) * 4);
    // Freed before the size check, so both ways out release the buffer.
    stbi_image_free(px);
    if (w <= 0 || h <= 0) return std::nullopt;
    return pic;
}

namespace {
// A resource path stays inside the package: no "..", no absolute path, no backslash (a saved map's
// portrait name is any text).
bool 包内(std::string_view path) {
    // front() needs a non-empty path; FileOf returns before this call when the path is empty.
    if (path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    const fs::path p(std::u8string(path.begin(), path.end()));
    if (p.has_root_name() || p.has_root_directory()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

fs::path FileOf(std::string_view path) {
    if (path.empty()) return {};
    if (!包内(path)) path = kUnknown;
    fs::path base = PackageDataDir() / fs::path(std::u8string(path.begin(), path.end()));
    for (const char* ext : {"", ".png", ".jpg"}) {
        fs::path f = base;
        // Appends and does not replace: a name a.b is tried as a.b, a.b.png and a.b.jpg.
        f += ext;
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) return f;
    }
    return {};
}

bool Available(std::string_view path) {
    auto& known = Known();
    if (auto it = known.find(path); it != known.end()) return it->second;
    // Decodes the whole picture only to keep a yes or no, so a damaged file counts as unavailable.
    // A failure is remembered too, until Load or Forget changes it.
    const bool ok = LoadLogged(path).has_value();
    known.emplace(std::string(path), ok);
    return ok;
}

std::optional<Picture> Load(std::string_view path) {
    auto pic = LoadLogged(path);
    Known().insert_or_assign(std::string(path), pic.has_value());
    return pic;
}

void Forget() {
    Known().clear();
}

}  // namespace fh::pictures
