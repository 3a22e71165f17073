#include "engine/art_uses.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/json_text.h"
#include "engine/object.h"
#include "engine/prefab_cache.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

std::vector<ArtUse> collectArtUses(const World& world) {
    std::vector<ArtUse> uses;
    world.forEachObject([&](Object& o) {
        Vec2 scale = o.worldMatrix().scale();
        for (auto& c : o.components()) {
            const std::string* art = nullptr;
            Vec2 size;
            if (c->kind() == Component::Kind::Sprite) {
                auto* s = static_cast<Sprite*>(c.get());
                art = &s->art;
                size = o.rect() ? o.rect()->size : s->size;
            } else if (c->kind() == Component::Kind::Image && o.rect()) {
                art = &static_cast<Image*>(c.get())->art;
                size = o.rect()->size;
            }
            if (!art || art->empty()) continue;
            Vec2 world{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
            if (world.x > 0 && world.y > 0) uses.push_back({*art, world});
        }
    });
    return uses;
}

namespace {

using nlohmann::json;

bool pair(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Walks a scene document the way the loader builds it, keeping only each object's scale and
// pictures: no objects are made, so looking ahead costs a parse, not a load.
class Walk {
  public:
    explicit Walk(World& world) : world_(world) {}
    std::vector<ArtUse> uses;

    void object(const json& j, Vec2 parentScale, int depth) {
        if (!j.is_object() || depth > 64) return;
        if (j.contains("prefab") && j["prefab"].is_string()) {
            std::string why;
            auto doc = world_.prefabs().get(world_.assets(), j["prefab"], &why);
            if (!doc) return;
            json merged = *doc;
            for (auto& [k, v] : j.items())
                if (k != "prefab") merged[k] = v;
            merged.erase("prefab");
            if (doc->contains("prefab")) merged["prefab"] = (*doc)["prefab"];
            return object(merged, parentScale, depth + 1);
        }
        if (j.contains("parent") && j["parent"].is_string() && !moving_) {
            moves_.push_back(j);  // placed under its parent once everything else is known
            return;
        }
        moving_ = false;
        Vec2 scale = parentScale, s{1, 1};
        if (j.contains("scale")) {
            const json& v = j["scale"];
            if (v.is_number())
                s = {v.get<float>(), v.get<float>()};
            else
                pair(v, s);
        }
        scale = {scale.x * s.x, scale.y * s.y};
        if (j.contains("name") && j["name"].is_string()) scales_.emplace(j["name"], scale);
        Vec2 rect{0, 0};
        bool hasRect = false;
        if (j.contains("rect")) {
            const json& r = j["rect"];
            hasRect = r.is_object() ? r.contains("size") && pair(r["size"], rect) : pair(r, rect);
        }
        if (j.contains("components") && j["components"].is_array()) {
            for (const json& c : j["components"]) {
                if (!c.is_object() || !c.contains("type") || !c.contains("art") ||
                    !c["art"].is_string())
                    continue;
                Vec2 size{100, 100};
                if (c["type"] == "Sprite") {
                    if (hasRect)
                        size = rect;
                    else if (c.contains("size"))
                        pair(c["size"], size);
                } else if (c["type"] == "Image" && hasRect) {
                    size = rect;
                } else {
                    continue;
                }
                Vec2 w{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
                std::string art = c["art"];
                if (w.x > 0 && w.y > 0 && !art.empty()) uses.push_back({art, w});
            }
        }
        if (j.contains("children") && j["children"].is_array())
            for (const json& child : j["children"]) object(child, scale, depth + 1);
    }

    void finish() {
        for (std::size_t i = 0; i < moves_.size(); ++i) {
            std::string parent = moves_[i]["parent"];
            std::string head = parent.substr(0, parent.find('/'));
            std::string last = parent.substr(parent.rfind('/') + 1);
            auto it = scales_.find(last);
            if (it == scales_.end()) it = scales_.find(head);
            if (it == scales_.end()) continue;  // a size guessed wrong costs more than none
            moving_ = true;
            json entry = moves_[i];
            object(entry, it->second, 0);
        }
    }

  private:
    World& world_;
    std::map<std::string, Vec2> scales_;  // the first object of each name
    std::vector<json> moves_;
    bool moving_ = false;
};

}  // namespace

std::vector<ArtUse> sceneArtUses(World& world, const std::string& file) {
    auto text = world.assets().read(file);
    if (!text) return {};
    std::string syntax;
    json doc = parseJson(*text, &syntax);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return {};
    Walk walk(world);
    for (const json& o : doc["objects"]) walk.object(o, {1, 1}, 0);
    walk.finish();
    return std::move(walk.uses);
}

}  // namespace eng
