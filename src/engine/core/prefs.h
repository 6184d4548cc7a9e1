#pragma once
// Key-value preferences (int, float, string), kept in memory and written by Save() as a small text file
// "prefs.txt" in the private data folder, atomically. Loaded on first use.

#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/result.h"

namespace fh {

class Prefs {
  public:
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // The stored value, or `fallback` when the key is missing or holds another type.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every preference to disk now. Changes are kept in memory until then.
    static Result<void> Save();
    // Drops the in-memory values and reads the file again (after a change of data folder, and in tests).
    static void Reload();
    // The file Save writes.
    static fs::path FilePath();
};

}  // namespace fh
