#pragma once
// Files in memory for engine tests. It has only the operations every file system must have (so
// appendLine is the base class's) and counts what is asked of it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

namespace enginetest {

struct MemoryFiles final : eng::FileSystem {
    std::map<std::string, std::string> files;
    int reads = 0, existsAsked = 0;
    std::optional<std::string> read(const std::string& p) override {
        ++reads;
        auto it = files.find(p);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    bool writeDurably(const std::string& p, std::string_view d, std::string*) override {
        files[p] = std::string(d);
        return true;
    }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool exists(const std::string& p) override {
        ++existsAsked;
        return files.count(p) != 0;
    }
    bool makeDirs(const std::string&) override { return true; }
    std::vector<std::string> listFiles(const std::string&) override { return {}; }
};

}  // namespace enginetest
