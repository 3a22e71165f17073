#pragma once
// File access for the engine and the game. Nothing above the engine opens files directly, so a
// browser or phone build can swap in its own storage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    /// Whole file as bytes, or nullopt when it is missing, unreadable or not a regular file (a
    /// FIFO or device is refused, never waited on).
    virtual std::optional<std::string> read(const std::string& path) = 0;
    /// Why read(path) failed, for messages ("not a regular file (a FIFO)"); empty when unknown.
    virtual std::string whyUnreadable(const std::string& /*path*/) { return {}; }
    /// Replaces the file so that, at every instant (even after a kill or power loss), it holds
    /// either the old or the new content. On failure returns false and fills `error`.
    virtual bool writeDurably(const std::string& path, std::string_view data,
                              std::string* error) = 0;
    /// Appends `line` and a newline to the file (created when missing) and flushes it to disk,
    /// so a crash loses at most this line. A last line a crash left unfinished is ended first,
    /// so the two never run together. Returns the file's size afterwards, or nullopt (filling
    /// `error`) on failure. The default rewrites the whole file through writeDurably.
    virtual std::optional<std::uint64_t> appendLine(const std::string& path, std::string_view line,
                                                    std::string* error);
    /// Renames (moves) a file; false when it fails.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool exists(const std::string& path) = 0;
    /// Creates the directory and its parents; true when it exists afterwards.
    virtual bool makeDirs(const std::string& path) = 0;
    /// Paths of the regular files below `dir` (recursively), relative to it and sorted; empty
    /// when it does not exist.
    virtual std::vector<std::string> listFiles(const std::string& dir) = 0;
    /// Removes what writeDurably(path, ...) left behind in runs killed mid-write.
    virtual void removeStaleTemps(const std::string& /*path*/) {}
};

/// The host's real file system (POSIX).
FileSystem& hostFileSystem();

}  // namespace eng
