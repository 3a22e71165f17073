#pragma once
// The game's persistent key-value store: integers and strings under case-sensitive keys.
// Every write reaches the disk before the call returns; there is no flush and no cache above it.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class FileSystem;

using PrefValue = std::variant<int, std::string>;

/// File format (UTF-8 JSON, keys sorted): {"version":1,"values":{"Music":0,"level1":"true"}}.
/// A file that cannot be read or understood is moved to "<path>.corrupt-<N>" (first free N)
/// with a warning, and the store starts empty; so is anything that is not a regular file (a
/// FIFO is never opened for reading). A value of the wrong type drops only its key: the file is
/// copied to "<path>.corrupt-<N>", the other keys are kept and saved. Temp files of runs killed
/// mid-write are removed on opening. A failed write warns and keeps the value in
/// memory. Strings are stored as UTF-8; bytes that are not valid UTF-8 are saved as U+FFFD.
class PrefStore {
  public:
    /// Called after every write, with the key and its new value.
    using Observer = std::function<void(const std::string& key, const PrefValue& value)>;
    using Warn = std::function<void(const std::string& message)>;

    /// In memory only: nothing is read or written.
    PrefStore();
    /// Loads `path` now and rewrites it on every write. Without `warn`, warnings go to stderr.
    PrefStore(FileSystem& fs, std::string path, Warn warn = {});

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;
    PrefStore(PrefStore&&) = default;
    PrefStore& operator=(PrefStore&&) = default;

    /// The integer under `key`; `def` when absent or holding a string.
    int getInt(const std::string& key, int def = 0) const;
    /// The string under `key`; `def` when absent or holding an integer.
    std::string getString(const std::string& key, const std::string& def = "") const;
    /// True when `key` holds a value of either type.
    bool hasKey(const std::string& key) const;
    /// Stores an integer, replacing any value of either type.
    void setInt(const std::string& key, int value);
    /// Stores a string, replacing any value of either type.
    void setString(const std::string& key, const std::string& value);
    /// Replaces the observer; an empty one removes it.
    void setObserver(Observer o);
    /// Every key and value, sorted by key.
    const std::map<std::string, PrefValue>& all() const;
    /// Empties memory without touching disk (used by tests).
    void clear();

  private:
    void set(const std::string& key, const PrefValue& value);
    void load();
    void setAside(const std::string& reason);
    void keepGoodKeys(const std::string& original, const std::vector<std::string>& bad);
    std::string freeAsideName() const;
    void save();
    void warn(const std::string& message) const;

    FileSystem* fs_ = nullptr;  // null: in memory only
    std::string path_;
    Warn warn_;
    Observer observer_;
    std::map<std::string, PrefValue> values_;
    bool saved_ = true;  // disk holds exactly values_
    std::set<std::string> reported_;
};

}  // namespace eng
