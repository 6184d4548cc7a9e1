#include "engine/core/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace fh {

namespace {

std::mutex gDirsMu;
std::optional<fs::path> gPrivate, gPackage;
std::atomic<int64_t> gCrashAfter{-1};
std::atomic<unsigned> gTempCounter{0};

std::string Reason(int err) {
    return std::strerror(err);
}

std::string Quote(const fs::path& p) {
    return p.string();
}

// Writes all of `bytes` to fd; false with errno set on failure.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kNameMax = 255;  // bytes in one file name on the usual file systems

// "." + the target's name (cut so the whole stays a legal name) + ".tmp-PID-N".
std::string TempName(const fs::path& path) {
    const std::string tail = std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                             std::to_string(gTempCounter.fetch_add(1));
    return "." + CutUtf8(path.filename().string(), kNameMax - 1 - tail.size()) + tail;
}

// The process id in a temporary file name of ours, or 0 when `name` is not one.
pid_t TempOwner(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    std::string_view rest = name.substr(mark + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
    auto digits = [](std::string_view d) {
        return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

std::string CutUtf8(std::string s, size_t n) {
    if (s.size() <= n) return s;
    size_t end = n;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    return s;
}

fs::path PrivateDataDir() {
    std::lock_guard lock(gDirsMu);
    if (gPrivate) return *gPrivate;
    if (const char* h = std::getenv("FENGHUO_HOME"); h && *h) return h;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return fs::path(x) / "fenghuo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/fenghuo";
    return fs::current_path() / "fenghuo-data";
}

void SetPrivateDataDir(fs::path dir) {
    std::lock_guard lock(gDirsMu);
    gPrivate = std::move(dir);
}

fs::path PackageDataDir() {
    std::lock_guard lock(gDirsMu);
    if (gPackage) return *gPackage;
    if (const char* d = std::getenv("FH_DATA_DIR"); d && *d) return d;
    std::error_code ec;
    // Next to the executable or a few folders up (an executable inside a build tree); never as far as
    // the file system's root, where an unrelated data/ could sit.
    fs::path p = ExecutableDir();
    for (int up = 0; up < 5 && !p.empty() && p != p.root_path(); ++up, p = p.parent_path())
        if (fs::is_directory(p / "data", ec)) return p / "data";
    return FH_REPO_DATA_DIR;
}

void SetPackageDataDir(fs::path dir) {
    std::lock_guard lock(gDirsMu);
    gPackage = std::move(dir);
}

void ResetDataDirs() {
    std::lock_guard lock(gDirsMu);
    gPrivate.reset();
    gPackage.reset();
}

Result<void> EnsureDir(const fs::path& dir) {
    if (dir.empty()) return Err("无法创建文件夹：路径为空");
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return Ok();
    fs::create_directories(dir, ec);
    if (ec) return Err("无法创建文件夹：" + Quote(dir) + "（" + ec.message() + "）");
    if (!fs::is_directory(dir, ec)) return Err("无法创建文件夹：" + Quote(dir) + "（已有同名文件）");
    return Ok();
}

Result<void> WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::path tmp = dir / TempName(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Err("写入文件失败：" + Quote(path) + "（" + Reason(errno) + "）");

    const int64_t crashAt = gCrashAfter.exchange(-1);
    if (crashAt >= 0) {
        // As if the process died here: part of the data in the temporary file, nothing renamed.
        WriteAll(fd, bytes.data(), std::min<size_t>(bytes.size(), static_cast<size_t>(crashAt)));
        ::close(fd);
        return Err("写入文件失败：" + Quote(path) + "（写入中断）");
    }

    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Err("写入文件失败：" + Quote(path) + "（" + Reason(err) + "）");
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return Err("写入文件失败：" + Quote(path) + "（" + Reason(err) + "）");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return Err("写入文件失败：" + Quote(path) + "（" + Reason(err) + "）");
    }
    // The rename itself reaches the disk with the folder's entry.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Ok();
}

Result<void> ReadFileInto(const fs::path& path, std::string& out) {
    // Opened without blocking: a FIFO or a device in a file's place must not stop the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        out.clear();
        if (err == ENOENT || err == ENOTDIR) return Err("不存在" + Quote(path), ErrorCode::missing);
        return Err("读取文件失败：" + Quote(path) + "（" + Reason(err) + "）", ErrorCode::unreadable);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.clear();
        return Err("读取文件失败：" + Quote(path) + "（不是普通文件）", ErrorCode::unreadable);
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read straight into out; a file that grows meanwhile is read to its end all the same.
    size_t filled = 0;
    out.resize(static_cast<size_t>(st.st_size) + 1);
    for (;;) {
        if (filled == out.size()) out.resize(out.size() + (64 << 10));
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return Err("读取文件失败：" + Quote(path) + "（" + Reason(err) + "）", ErrorCode::unreadable);
        }
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(filled);
    return Ok();
}

Result<std::string> ReadFile(const fs::path& path) {
    std::string out;
    if (auto r = ReadFileInto(path, out); !r) return r.error();
    return out;
}

Result<void> CopyFile(const fs::path& from, const fs::path& to) {
    auto bytes = ReadFile(from);
    if (!bytes) return bytes.error();
    return WriteFileAtomic(to, *bytes);
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

Result<void> RemoveFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) return Err("删除文件失败：" + Quote(path) + "（" + ec.message() + "）");
    return Ok();
}

std::vector<std::string> ListFiles(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

int RemoveStaleTemporaryFiles(const fs::path& dir) {
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // The game's folders are shallow; a data folder pointed at a big tree is not searched through.
        if (it.depth() >= 3) it.disable_recursion_pending();
        std::error_code fe;
        if (!it->is_regular_file(fe) || it->is_symlink(fe)) continue;
        const pid_t owner = TempOwner(it->path().filename().string());
        // A writer still running (another copy of the game) keeps its file.
        if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        if (fs::remove(it->path(), fe)) ++removed;
    }
    return removed;
}

void SimulateCrashInNextWrite(int64_t bytes) {
    gCrashAfter = bytes;
}

}  // namespace fh
