#include "engine/core/files.h"

#include <fcntl.h>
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

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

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
    const fs::path tmp = dir / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                std::to_string(gTempCounter.fetch_add(1)));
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

Result<std::string> ReadFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return Err("不存在" + Quote(path), ErrorCode::missing);
        return Err("读取文件失败：" + Quote(path) + "（" + Reason(err) + "）", ErrorCode::unreadable);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Err("读取文件失败：" + Quote(path) + "（不是普通文件）", ErrorCode::unreadable);
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return Err("读取文件失败：" + Quote(path) + "（" + Reason(err) + "）", ErrorCode::unreadable);
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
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

void SimulateCrashInNextWrite(int64_t bytes) {
    gCrashAfter = bytes;
}

}  // namespace fh
