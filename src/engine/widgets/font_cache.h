#pragma once
// A built font atlas kept in a file: its pixels, glyphs and the places of its own rectangles, under the
// exact inputs of the build (ImGui's version, the font file, the face, the size and the glyph ranges).
// The start-up atlas is written at build time into the package data folder; BuildFonts loads it when
// every input matches and rasterizes the glyphs itself otherwise, so a stale file costs time, never a
// wrong glyph.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"

struct ImFontAtlas;

namespace fh::widgets {

struct FontCacheKey {
    std::string font;  // the font file's path
    std::uintmax_t fileSize = 0;
    std::int64_t fileTime = 0;  // its modification time in the file system's ticks
    int face = 0;
    float pixels = 0;
    std::vector<unsigned short> ranges;  // ImGui's form, zero-terminated

    // The key of the font file at `path` (false when it cannot be read).
    bool ReadFile(const std::string& path);
};

// Where the start-up atlas lives in the package data folder.
inline constexpr const char* kFontAtlasFile = "font_atlas.bin";

// Writes the atlas, built from `key`'s inputs with one font, to `file`.
Result<void> SaveFontAtlas(const ImFontAtlas& atlas, const FontCacheKey& key, const fs::path& file);

// Builds the atlas from `file` when the file was written under `key`: the atlas holds the one font that
// AddFont gave it for those inputs (its face and its data need not be set: the file has the glyphs),
// not built yet. False when the file is missing, damaged or from other inputs; the atlas must then be
// cleared and built from the font.
bool LoadFontAtlas(ImFontAtlas& atlas, const FontCacheKey& key, const fs::path& file);

}  // namespace fh::widgets
