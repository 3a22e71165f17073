#pragma once
// The preference file kept in the browser's local storage: every preference under its own key
// (the store's own key names), its value as JSON text. The store writes the whole document
// through writeDurably; each write is complete in local storage before the call returns. Other
// paths go to the page's in-memory file system.
#include <string>

#include "engine/files.h"

namespace web {

class StorageFiles : public eng::FileSystem {
  public:
    explicit StorageFiles(std::string prefsPath) : prefsPath_(std::move(prefsPath)) {}
    /// False when the browser refuses local storage (disabled, private mode in some browsers).
    static bool available();

    std::optional<std::string> read(const std::string& path) override;
    bool writeDurably(const std::string& path, std::string_view data, std::string* error) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& path) override;
    bool makeDirs(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& dir) override;

  private:
    std::string prefsPath_;
};

}  // namespace web
