/*
 * Works out which pictures a scene shows and how large, either from live objects or from a scene
 * document before it is loaded. For a document, sceneArtUses parses the file, leaves the result
 * with the prefab cache and sends each root entry through Walk, which multiplies scales down the
 * tree. Entries that name a parent are put aside until finish, when the scales of named objects
 * are known. Both ways give one record per use, so a picture shown twice appears twice.
 */
#include "engine/art_uses.h"

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/json_text.h"
#include "engine/object.h"
#include "engine/prefab_cache.h"
#include "engine/render.h"
#include "engine/world.h"
#include "object_entry.h"

namespace eng {

std::vector<ArtUse> collectArtUses(const World& world) {
    std::vector<ArtUse> uses;
    world.forEachObject([&](Object& o) {
        // Taken from the world matrix, so the scales of all ancestors are already in it.
        Vec2 scale = o.worldMatrix().scale();
        for (auto& c : o.components()) {
            const std::string* art = nullptr;
            Vec2 size;
            if (c->kind() == Component::Kind::Sprite) {
                auto* s = static_cast<Sprite*>(c.get());
                art = &s->art;
                // A rect takes precedence over the sprite's own size; an Image has only the rect
                // and is passed over without one.
                size = o.rect() ? o.rect()->size : s->size;
            } else if (c->kind() == Component::Kind::Image && o.rect()) {
                art = &static_cast<Image*>(c.get())->art;
                size = o.rect()->size;
            }
            if (!art || art->empty()) continue;
            // A negative scale mirrors the picture but does not shrink it: size 100 at scale -2
            // covers 200.
            Vec2 world{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
            if (world.x > 0 && world.y > 0) uses.push_back({*art, world});
        }
    });
    return uses;
}

namespace {

using nlohmann::json;

// Leaves out untouched on failure, so the defaults callers put there stay in force. Elements after
// the second are ignored.
bool pair(const json& j, Vec2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Walks a scene document the way the loader builds it, keeping only each object's scale and
// pictures: no objects are made, so looking ahead costs a parse, not a load. Prefabs are read in
// place under the entries that name them, as the loader reads them.
class Walk {
  public:
    explicit Walk(World& world) : world_(world) {}
    std::vector<ArtUse> uses;

    void object(const detail::ObjectEntry& e, Vec2 parentScale, int depth) {
        // The depth limit also ends a prefab that includes itself, since each prefab step adds
        // one.
        if (!e.isObject() || depth > 64) return;
        if (const json* prefab = e.find("prefab"); prefab && prefab->is_string()) {
            std::string why;
            auto doc =
                world_.prefabs().get(world_.assets(), prefab->get_ref<const std::string&>(), &why);
            // An entry whose prefab cannot be had is dropped together with its children.
            if (!doc) return;
            return object(e.over(*doc), parentScale, depth + 1);  // the cache keeps `doc`
        }
        const json* parent = e.find("parent");
        // moving_ is set only while finish hands an entry back; without it that entry would be put
        // aside again without end.
        if (parent && parent->is_string() && !moving_) {
            moves_.push_back(e);  // placed under its parent once everything else is known
            return;
        }
        // Cleared before the children are walked, so a child that names its own parent is still
        // put aside.
        moving_ = false;
        Vec2 scale = parentScale, s{1, 1};
        if (const json* v = e.find("scale")) {
            if (v->is_number())
                s = {v->get<float>(), v->get<float>()};
            else
                pair(*v, s);
        }
        // Scales multiply by axis: a parent at (2, 2) and an own scale of [0.5, 3] give (1, 6).
        scale = {scale.x * s.x, scale.y * s.y};
        if (const json* name = e.find("name"); name && name->is_string())
            scales_.emplace(name->get_ref<const std::string&>(), scale);
        // The rect may be an object with "size" or a bare pair; one that cannot be read counts as
        // no rect.
        Vec2 rect{0, 0};
        bool hasRect = false;
        if (const json* r = e.find("rect"))
            hasRect =
                r->is_object() ? r->contains("size") && pair((*r)["size"], rect) : pair(*r, rect);
        if (const json* components = e.find("components"); components && components->is_array()) {
            for (const json& c : *components) {
                if (!c.is_object() || !c.contains("type") || !c.contains("art") ||
                    !c["art"].is_string())
                    continue;
                // Stays in use for a Sprite that has neither a rect nor a readable size.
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
                const std::string& art = c["art"].get_ref<const std::string&>();
                if (w.x > 0 && w.y > 0 && !art.empty()) uses.push_back({art, w});
            }
        }
        if (const json* children = e.find("children"); children && children->is_array())
            for (const json& child : *children)
                object(detail::ObjectEntry(child), scale, depth + 1);
    }

    void finish() {
        // Counts by index and rereads size(), because walking an entry can append more moves;
        // those are handled in this same loop.
        for (std::size_t i = 0; i < moves_.size(); ++i) {
            const std::string& parent = moves_[i].find("parent")->get_ref<const std::string&>();
            // For "A/B/C" head is "A" and last is "C"; for a plain name both are that name. The
            // last part is tried first as it is the actual parent, and the head serves only as a
            // fallback.
            std::string head = parent.substr(0, parent.find('/'));
            std::string last = parent.substr(parent.rfind('/') + 1);
            auto it = scales_.find(last);
            if (it == scales_.end()) it = scales_.find(head);
            if (it == scales_.end()) continue;  // a size guessed wrong costs more than none
            moving_ = true;
            detail::ObjectEntry entry = moves_[i];  // walking it may add moves
            object(entry, it->second, 0);
        }
    }

  private:
    World& world_;
    std::map<std::string, Vec2> scales_;  // the first object of each name
    std::vector<detail::ObjectEntry> moves_;
    bool moving_ = false;
};

}  // namespace

std::vector<ArtUse> sceneArtUses(World& world, const std::string& file) {
    auto text = world.assets().read(file);
    if (!text) return {};
    std::string syntax;
    auto doc = std::make_shared<const json>(parseJson(*text, &syntax));
    if (doc->is_discarded()) return {};
    // Done before the shape checks, so a document without an "objects" array is kept as well.
    world.prefabs().keepScene(file, doc);  // the load of this scene builds it without a parse
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) return {};
    Walk walk(world);
    for (const json& o : (*doc)["objects"]) walk.object(detail::ObjectEntry(o), {1, 1}, 0);
    walk.finish();
    // A member of a local is not moved implicitly on return, so without std::move the vector would
    // be copied.
    return std::move(walk.uses);
}

}  // namespace eng
