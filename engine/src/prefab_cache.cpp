/*
 * Parses each prefab once and shares the resulting document with later callers. A file that is
 * missing, malformed or not an object puts a message in the error string and gives null.
 * Separately, it holds a single scene document under its file name until it is taken.
 */
#include "engine/prefab_cache.h"

#include "engine/assets.h"
#include "engine/json_text.h"

namespace eng {

std::shared_ptr<const nlohmann::json> PrefabCache::get(const Assets& assets,
                                                       const std::string& name,
                                                       std::string* error) {
    if (auto it = docs_.find(name); it != docs_.end()) return it->second;
    std::string file = "prefabs/" + name + ".json";
    auto text = assets.read(file);
    if (!text) {
        *error = "missing prefab \"" + name + "\" (" + file + ")";
        return nullptr;
    }
    std::string syntax;
    auto doc = std::make_shared<nlohmann::json>(parseJson(*text, &syntax));
    if (doc->is_discarded()) {
        *error = file + ": not valid JSON: " + syntax;
        return nullptr;
    }
    if (!doc->is_object()) {
        *error = file + " is not a JSON object";
        return nullptr;
    }
    // Only a valid object gets this far, so a failed name leaves no entry and the next call reads
    // the file again.
    docs_.emplace(name, doc);
    return doc;
}

void PrefabCache::keepScene(const std::string& file, std::shared_ptr<const nlohmann::json> doc) {
    keptFile_ = file;
    keptScene_ = std::move(doc);
}

// Empties the slot whether or not the name matches, so asking for another file also drops the kept
// document.
std::shared_ptr<const nlohmann::json> PrefabCache::takeScene(const std::string& file) {
    std::shared_ptr<const nlohmann::json> doc = std::move(keptScene_);
    keptScene_.reset();
    bool match = keptFile_ == file;
    keptFile_.clear();
    return match ? doc : nullptr;
}

}  // namespace eng
