#pragma once
// Names and limits of the saved-file format, kept in one place.

#include <cstddef>
#include <cstdint>

namespace fh::nrbf {

// The library the game's record classes belong to, as saved files name it.
inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The core library: its types carry no library record, only this name inside generic type arguments.
inline constexpr const char* kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The game's real files are a few kilobytes to a few megabytes; anything far beyond is damaged or hostile.
inline constexpr size_t kMaxFileBytes = 64u << 20;
inline constexpr size_t kMaxObjects = 4'000'000;
inline constexpr int64_t kMaxArrayElements = 16'000'000;
// Elements of all arrays together (null runs included): binding expands runs, so this bounds memory.
inline constexpr int64_t kMaxTotalElements = 16'000'000;
// Slots kept in memory (members, and array elements with each null run as one): at 16 bytes a slot this
// bounds the model's memory whatever the file's shape.
inline constexpr int64_t kMaxSlots = 16'000'000;
// Inline records nested in slots; real structs nest two or three deep.
inline constexpr int kMaxDepth = 64;

}  // namespace fh::nrbf
