#pragma once
// An object entry of a scene file as the loader and the art look-ahead read it: the entry's own
// keys laid over those of the prefab it names, and of the prefab that one names, each read in
// place from its parsed document. Prefabs are large (the shell holds the level map), so a
// scene load that copied them spent most of its time copying.
#include <algorithm>
#include <cstddef>
#include <iterator>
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

    /// One pass over the entry for the keys a reader knows: values[i] is set to the value of
    /// keys[i] (nullptr when absent, each from the layer find() takes it from), and unknown(key)
    /// is called for every other key, once each and in key order (as a merged JSON object would
    /// list them).
    template <std::size_t N, class F>
    void read(const std::string_view (&keys)[N], const json* (&values)[N], F unknown) const {
        std::fill(std::begin(values), std::end(values), nullptr);
        auto index = [&](std::string_view k) {
            for (std::size_t i = 0; i < N; ++i)
                if (keys[i] == k) return i;
            return N;
        };
        if (below_.empty()) {
            for (auto it = own_->begin(); it != own_->end(); ++it) {
                std::size_t i = index(it.key());
                if (i < N)
                    values[i] = &it.value();
                else
                    unknown(std::string_view(it.key()));
            }
            return;
        }
        std::vector<std::string_view> others;
        // The last layer first, so that each layer above overwrites what it also has.
        for (std::size_t n = below_.size() + 1; n-- > 0;) {
            const json& layer = n == 0 ? *own_ : *below_[n - 1];
            bool last = n == below_.size();
            for (auto it = layer.begin(); it != layer.end(); ++it) {
                if (!last && it.key() == "prefab") continue;
                std::size_t i = index(it.key());
                if (i < N)
                    values[i] = &it.value();
                else
                    others.push_back(it.key());
            }
        }
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
        for (std::string_view k : others) unknown(k);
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
