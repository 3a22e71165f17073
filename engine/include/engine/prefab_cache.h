#pragma once
// Prefab files (assets/prefabs/NAME.json) read and parsed once per world; every scene load
// reads the parsed document in place instead of reading and parsing the file again. It also
// holds the one scene document the art look-ahead parsed, for the load of that scene.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace eng {

class Assets;

class PrefabCache {
  public:
    /// The parsed prefab `name`; nullptr with `error` set (worded for the loader, after
    /// "PLACE.prefab: ") when the file is missing, not valid JSON or not an object. A failure is
    /// not kept, so a file that appears later is found.
    std::shared_ptr<const nlohmann::json> get(const Assets& assets, const std::string& name,
                                              std::string* error);

    /// Keeps the parsed scene file `file` (relative to assets/) for the next load of it; only one
    /// is kept, the last.
    void keepScene(const std::string& file, std::shared_ptr<const nlohmann::json> doc);
    /// The kept document of `file`, given up (nullptr when another or none is kept). Any kept
    /// document is dropped: it was the next scene, and this load is the one that follows.
    std::shared_ptr<const nlohmann::json> takeScene(const std::string& file);

  private:
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> docs_;
    std::string keptFile_;
    std::shared_ptr<const nlohmann::json> keptScene_;
};

}  // namespace eng
