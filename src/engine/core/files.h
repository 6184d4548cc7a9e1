#pragma once
// Files and the two data folders: the private one the game writes, the package's read-only data/.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace fh {

namespace fs = std::filesystem;

// The private data folder: set by SetPrivateDataDir (--data-dir), else $FENGHUO_HOME, else
// $XDG_DATA_HOME/fenghuo, else ~/.local/share/fenghuo. Not created here (see EnsureDir).
fs::path PrivateDataDir();
void SetPrivateDataDir(fs::path dir);
// The package data folder: set by SetPackageDataDir, else $FH_DATA_DIR, else the first data/ found next
// to the executable or up to four folders above it, else the source tree's data/.
fs::path PackageDataDir();
void SetPackageDataDir(fs::path dir);
// Forgets the folders set above, so the environment is read again (tests).
void ResetDataDirs();

// Creates `dir` and its parents. An error names the folder and the reason.
Result<void> EnsureDir(const fs::path& dir);

// Writes `bytes` to a temporary file in the same folder, flushes it to disk and renames it over `path`,
// so `path` holds either the old or the new content whole. The folder must exist. The temporary name
// (".NAME.tmp-PID-N", NAME cut to keep it within 255 bytes) is removed on failure.
Result<void> WriteFileAtomic(const fs::path& path, std::string_view bytes);

// The whole file; code() tells ErrorCode::missing from ErrorCode::unreadable. Anything but a regular
// file (a folder, a FIFO, a device) is unreadable and never waited on.
Result<std::string> ReadFile(const fs::path& path);
// The same into out, whose memory the next file can reuse; out is empty after a failure.
Result<void> ReadFileInto(const fs::path& path, std::string& out);

// Copies `from` to `to` atomically (the target folder must exist).
Result<void> CopyFile(const fs::path& from, const fs::path& to);

// `s` cut to at most `n` bytes without splitting a UTF-8 sequence (file names have a byte limit).
std::string CutUtf8(std::string s, size_t n);

bool FileExists(const fs::path& path);
// Removes a file; a missing file is not an error.
Result<void> RemoveFile(const fs::path& path);
// Names of the regular files in `dir`, sorted; empty when the folder is missing.
std::vector<std::string> ListFiles(const fs::path& dir);

// Removes the temporary files a killed WriteFileAtomic left in `dir` and its sub-folders (three levels
// deep): only names of that pattern whose process is gone. Returns how many went.
int RemoveStaleTemporaryFiles(const fs::path& dir);

// Test seam: the next WriteFileAtomic stops after `bytes` bytes of the temporary file as if the process
// had died there (no rename, the temporary file left behind) and reports failure. -1 turns it off.
void SimulateCrashInNextWrite(int64_t bytes);

}  // namespace fh
