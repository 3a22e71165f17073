#pragma once
// Files for the fuzz targets: a few paths served from memory (the input under test), the rest
// from the host's disk when a fallback is given, so that a fuzzed scene still finds the real
// prefabs, clips and art. Writes stay in memory.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

namespace fuzz {

class OverlayFiles : public eng::FileSystem {
  public:
    explicit OverlayFiles(eng::FileSystem* fallback = nullptr) : fallback_(fallback) {}

    void put(const std::string& path, std::string data) { files_[path] = std::move(data); }
    void erase(const std::string& path) { files_.erase(path); }
    void clear() { files_.clear(); }
    const std::map<std::string, std::string>& files() const { return files_; }

    std::optional<std::string> read(const std::string& path) override {
        if (auto it = files_.find(path); it != files_.end()) return it->second;
        if (fallback_) return fallback_->read(path);
        return std::nullopt;
    }
    bool writeDurably(const std::string& path, std::string_view data, std::string*) override {
        files_[path] = std::string(data);
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files_.find(from);
        if (it == files_.end()) return false;
        std::string data = std::move(it->second);
        files_.erase(it);
        files_[to] = std::move(data);
        return true;
    }
    bool exists(const std::string& path) override {
        return files_.count(path) || (fallback_ && fallback_->exists(path));
    }
    bool makeDirs(const std::string&) override { return true; }
    std::vector<std::string> listFiles(const std::string& dir) override {
        std::vector<std::string> out =
            fallback_ ? fallback_->listFiles(dir) : std::vector<std::string>{};
        const std::string prefix = dir + "/";
        for (const auto& [path, data] : files_)
            if (path.compare(0, prefix.size(), prefix) == 0)
                out.push_back(path.substr(prefix.size()));
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

  private:
    eng::FileSystem* fallback_;
    std::map<std::string, std::string> files_;
};

}  // namespace fuzz
