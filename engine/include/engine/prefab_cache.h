#pragma once
// Prefab files (assets/prefabs/NAME.json) read and parsed once per world; every scene load
// copies the parsed document from memory instead of reading and parsing the file again.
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

  private:
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> docs_;
};

}  // namespace eng
