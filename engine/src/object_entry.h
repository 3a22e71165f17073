#pragma once
// An object entry of a scene file as the loader and the art look-ahead read it: the entry's own
// keys laid over those of the prefab it names, and of the prefab that one names, each read in
// place from its parsed document. Prefabs are large (the shell holds the level map), so a
// scene load that copied them spent most of its time copying.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace eng::detail {

class ObjectEntry {
  public:
    using json = nlohmann::json;

    /// A plain entry: `own` is read as it is.
    explicit ObjectEntry(const json& own) : own_(&own) {}

    /// This entry laid over the root of the prefab it names (a parsed document that outlives
    /// the result).
    ObjectEntry over(const json& prefabRoot) const {
        ObjectEntry e(*own_);
        e.below_ = below_;
        e.below_.push_back(&prefabRoot);
        return e;
    }

    /// The entry's own JSON value (the one the scene or prefab file wrote).
    const json& own() const { return *own_; }
    bool isObject() const { return !below_.empty() || own_->is_object(); }

    /// The value of `key`, or nullptr. Every key but "prefab" comes from the first layer holding
    /// it, the entry's own first; "prefab" only from the last one, since each prefab above it has
    /// been expanded into this entry already.
    const json* find(std::string_view key) const {
        if (key == "prefab") return at(below_.empty() ? *own_ : *below_.back(), key);
        if (const json* v = at(*own_, key)) return v;
        for (const json* layer : below_)
            if (const json* v = at(*layer, key)) return v;
        return nullptr;
    }

    /// Calls f(key) for each key of the entry that `keep(key)` accepts, once each and in key
    /// order (as a merged JSON object would list them).
    template <class Keep, class F>
    void forEachKey(Keep keep, F f) const {
        if (below_.empty()) {
            for (auto it = own_->begin(); it != own_->end(); ++it)
                if (keep(it.key())) f(it.key());
            return;
        }
        std::vector<std::string_view> keys;
        auto collect = [&](const json& layer, bool withPrefab) {
            for (auto it = layer.begin(); it != layer.end(); ++it)
                if ((withPrefab || it.key() != "prefab") && keep(it.key()))
                    keys.push_back(it.key());
        };
        collect(*own_, false);
        for (std::size_t i = 0; i < below_.size(); ++i) collect(*below_[i], i + 1 == below_.size());
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (std::string_view k : keys) f(k);
    }

  private:
    static const json* at(const json& layer, std::string_view key) {
        if (!layer.is_object()) return nullptr;
        auto it = layer.find(key);
        return it == layer.end() ? nullptr : &*it;
    }

    const json* own_;
    std::vector<const json*> below_;  // prefab roots, the nearest first
};

}  // namespace eng::detail
