#include "engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

std::string describe(const std::string& what, const std::string& path, int err) {
    return what + " " + path + ": " + std::strerror(err);
}

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Closes the descriptor on every path out of a function.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Closes now so that a failing close (which can report a lost write) is seen.
    int release() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Without this the rename itself may be lost on power failure, bringing the old file back.
bool syncDirectory(const std::string& dir, std::string* error) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return fail(error, describe("cannot open directory", dir, errno));
    // Some file systems cannot sync a directory; nothing more can be done there.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return fail(error, describe("cannot sync directory", dir, errno));
    }
    return true;
}

bool writeTemp(const std::string& tmp, std::string_view data, std::string* error) {
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return fail(error, describe("cannot create", tmp, errno));
    if (!writeAll(fd.get(), data)) return fail(error, describe("cannot write", tmp, errno));
    if (::fsync(fd.get()) != 0) return fail(error, describe("cannot sync", tmp, errno));
    if (fd.release() != 0) return fail(error, describe("cannot close", tmp, errno));
    return true;
}

// The bytes appendLine adds to a file whose last byte is `last` (0 when it is empty).
std::string lineToAppend(char last, std::string_view line) {
    std::string data;
    if (last != 0 && last != '\n') data += '\n';  // a line torn by a crash: end it first
    data.append(line);
    data += '\n';
    return data;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a plain file";
}

std::string tempPrefix(const std::string& path) {
    return path + ".tmp.";
}

// A temp file whose writer is gone: its pid (the name's suffix) names no live process, or this
// one, which has not written yet.
bool staleTemp(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid == ::getpid()) return true;
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

class HostFileSystem final : public FileSystem {
  public:
    std::optional<std::string> read(const std::string& path) override {
        // Non-blocking, so that opening a FIFO returns at once; only regular files are read.
        Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        if (!fd.valid()) return std::nullopt;
        struct stat st;
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        std::string data;
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n == 0) return data;
            if (n < 0) {
                if (errno == EINTR) continue;
                return std::nullopt;  // also a directory: EISDIR
            }
            data.append(buffer, static_cast<size_t>(n));
        }
    }

    bool writeDurably(const std::string& path, std::string_view data, std::string* error) override {
        // Per process, so two instances sharing a directory never write into the same temp file.
        std::string tmp = tempPrefix(path) + std::to_string(::getpid());
        if (!writeTemp(tmp, data, error)) {
            ::unlink(tmp.c_str());
            return false;
        }
        if (::rename(tmp.c_str(), path.c_str()) != 0) {
            int err = errno;
            ::unlink(tmp.c_str());
            return fail(error, describe("cannot replace", path, err));
        }
        return syncDirectory(directoryOf(path), error);
    }

    std::optional<std::uint64_t> appendLine(const std::string& path, std::string_view line,
                                            std::string* error) override {
        auto failed = [&](const char* what) -> std::optional<std::uint64_t> {
            fail(error, describe(what, path, errno));
            return std::nullopt;
        };
        Fd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
        if (!fd.valid()) return failed("cannot open");
        struct stat st;
        if (::fstat(fd.get(), &st) != 0) return failed("cannot stat");
        char last = 0;
        if (st.st_size > 0 && ::pread(fd.get(), &last, 1, st.st_size - 1) != 1)
            return failed("cannot read");
        std::string data = lineToAppend(last, line);
        if (!writeAll(fd.get(), data)) return failed("cannot write");
        if (::fdatasync(fd.get()) != 0) return failed("cannot sync");
        if (fd.release() != 0) return failed("cannot close");
        // A new file's name must reach the disk too, or a power loss takes the file away.
        if (st.st_size == 0 && !syncDirectory(directoryOf(path), error)) return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size) + data.size();
    }

    std::string whyUnreadable(const std::string& path) override {
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return describe("cannot open", path, errno);
        if (!S_ISREG(st.st_mode))
            return std::string("not a regular file (") + kindOf(st.st_mode) + ")";
        if (::access(path.c_str(), R_OK) != 0) return describe("cannot open", path, errno);
        return {};
    }

    void removeStaleTemps(const std::string& path) override {
        std::filesystem::path target(path);
        std::string prefix = tempPrefix(target.filename().string());
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(directoryOf(path), ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (!staleTemp(name, prefix)) continue;
            struct stat st;
            if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                ::unlink(it->path().c_str());
        }
    }

    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool exists(const std::string& path) override {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0;  // a dangling link still occupies the name
    }

    bool makeDirs(const std::string& path) override {
        if (path.empty()) return true;
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        return std::filesystem::is_directory(path, ec);
    }

    std::vector<std::string> listFiles(const std::string& dir) override {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec))
                out.push_back(std::filesystem::relative(it->path(), dir, ec).string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

std::optional<std::uint64_t> FileSystem::appendLine(const std::string& path, std::string_view line,
                                                    std::string* error) {
    std::string data = read(path).value_or("");
    data += lineToAppend(data.empty() ? 0 : data.back(), line);
    if (!writeDurably(path, data, error)) return std::nullopt;
    return data.size();
}

FileSystem& hostFileSystem() {
    static HostFileSystem fs;
    return fs;
}

}  // namespace eng
