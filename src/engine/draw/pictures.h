// Pictures of the package by resource path ("模型/县城" finds data/模型/县城.png). Whether a picture can
// be drawn is decided once per path and kept: a missing or damaged file is one log line, and the drawing
// that asked falls back to its own shapes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"

namespace fh::pictures {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// Decodes PNG (or JPEG) bytes; nothing for bytes that are not a whole picture.
std::optional<Picture> Decode(std::span<const uint8_t> bytes);

// What a path that would leave the package folder shows instead.
inline constexpr std::string_view kUnknown = "图标/问号";

// The file of a resource path under the package data folder (extension found), or empty. A path with a
// ".." part, an absolute one or one with a backslash finds kUnknown's file instead.
fs::path FileOf(std::string_view path);

// Whether the picture at `path` exists and decodes. Kept per path; the first failure logs once.
bool Available(std::string_view path);

// The decoded picture (decoded afresh: the caller keeps what it makes of it), or nothing after a
// failure (logged once, as Available).
std::optional<Picture> Load(std::string_view path);

// Forgets what Available learnt, as after the package folder changed (tests).
void Forget();

}  // namespace fh::pictures
