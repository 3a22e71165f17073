#include "engine/scene.h"

#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/json_text.h"
#include "engine/load_context.h"
#include "engine/nearest.h"
#include "engine/prefab_cache.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace eng {

namespace {

using nlohmann::json;

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",     "active", "tag",    "pos",
                                            "rot",      "scale",  "rect",   "components",
                                            "children", "prefab", "parent", "persistent"};
    return keys;
}

class Builder {
  public:
    Builder(World& world, LoadContext& ctx) : world_(world), ctx_(ctx) {}

    struct Move {
        Object* object;
        std::string parent;
        std::string where;
    };
    std::vector<Move> moves;
    std::vector<Object*> persistent;
    std::vector<Object*> built;

    Object* build(const json& j, Object* parent, const std::string& where) {
        if (!j.is_object()) {
            ctx_.error(where + ": expected an object" + got(j));
            return nullptr;
        }
        if (j.contains("prefab")) return buildPrefab(j, parent, where);
        return buildPlain(j, parent, where);
    }

  private:
    // Objects below objects: far deeper than any scene needs, shallow enough for the stack.
    static constexpr int kMaxDepth = 64;

    // The chain of prefabs being expanded around the current entry, outermost first.
    std::vector<std::string> prefabChain_;
    int depth_ = 0;

    // What is wrong with expanding prefab `name` here (it is already being expanded further
    // out, so it would include itself for ever), or "".
    std::string prefabCycle(const std::string& name) const {
        auto at = std::find(prefabChain_.begin(), prefabChain_.end(), name);
        if (at == prefabChain_.end()) return {};
        std::string chain;
        for (auto it = at; it != prefabChain_.end(); ++it) chain += "\"" + *it + "\" -> ";
        return "prefab \"" + name + "\" includes itself (" + chain + "\"" + name + "\")";
    }

    Object* buildPrefab(const json& j, Object* parent, const std::string& where) {
        if (!j["prefab"].is_string()) {
            ctx_.error(where + ".prefab: expected a prefab name" + got(j["prefab"]));
            return nullptr;
        }
        std::string name = j["prefab"];
        if (std::string cycle = prefabCycle(name); !cycle.empty()) {
            ctx_.error(where + ": " + cycle);
            return nullptr;
        }
        std::string why;
        std::shared_ptr<const json> doc = world_.prefabs().get(world_.assets(), name, &why);
        if (!doc) {
            ctx_.error(where + ".prefab: " + why);
            return nullptr;
        }
        json merged = *doc;  // parsed once, copied from memory
        for (auto& [k, v] : j.items())
            if (k != "prefab") merged[k] = v;
        merged.erase("prefab");
        if (doc->contains("prefab")) merged["prefab"] = (*doc)["prefab"];
        prefabChain_.push_back(name);
        Object* root = build(merged, parent, where + " (prefab " + name + ")");
        prefabChain_.pop_back();
        return root;
    }

    std::string label(const json& j, const std::string& where) {
        return where + (j.contains("name") && j["name"].is_string()
                            ? " (\"" + j["name"].get<std::string>() + "\")"
                            : "");
    }

    bool number(const json& j, float& out) {
        std::optional<float> f = jsonFloat(j);
        if (f) out = *f;
        return f.has_value();
    }

    Object* buildPlain(const json& j, Object* parent, const std::string& where) {
        std::string here = label(j, where);
        for (auto& [k, v] : j.items())
            if (!objectKeys().count(k))
                ctx_.error(here + ": unknown key \"" + k + "\"" +
                           nearestHint(k, {objectKeys().begin(), objectKeys().end()}));
        std::string name = "Object";
        if (j.contains("name")) {
            if (j["name"].is_string())
                name = j["name"];
            else
                ctx_.error(here + ".name: expected a text" + got(j["name"]));
        }
        Object* o = world_.create(name, parent);
        built.push_back(o);
        readTransform(j, *o, here);
        if (j.contains("active")) {
            if (j["active"].is_boolean())
                o->setActiveInitial(j["active"]);
            else
                ctx_.error(here + ".active: expected true or false" + got(j["active"]));
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                o->tag = j["tag"];
            else
                ctx_.error(here + ".tag: expected a text" + got(j["tag"]));
        }
        if (j.contains("persistent") && j["persistent"] == true) persistent.push_back(o);
        if (j.contains("parent")) {
            if (j["parent"].is_string())
                moves.push_back({o, j["parent"], here});
            else
                ctx_.error(here + ".parent: expected an object name or path" + got(j["parent"]));
        }
        if (j.contains("components")) readComponents(j["components"], *o, here);
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                ctx_.error(here + ".children: expected a list" + got(j["children"]));
            } else if (depth_ >= kMaxDepth) {
                ctx_.error(here + ".children: objects nested deeper than " +
                           std::to_string(kMaxDepth) + " levels");
            } else {
                ++depth_;
                for (std::size_t i = 0; i < j["children"].size(); ++i)
                    build(j["children"][i], o, here + "/children/" + std::to_string(i));
                --depth_;
            }
        }
        return o;
    }

    void readTransform(const json& j, Object& o, const std::string& here) {
        if (j.contains("pos")) {
            const json& p = j["pos"];
            Vec3 v;
            if (p.is_array() && (p.size() == 2 || p.size() == 3) && number(p[0], v.x) &&
                number(p[1], v.y) && (p.size() == 2 || number(p[2], v.z)))
                o.setLocalPosition(v);
            else
                ctx_.error(here + ".pos: expected [x, y] or [x, y, z]" + got(p));
        }
        if (j.contains("rot")) {
            float r;
            if (number(j["rot"], r))
                o.setLocalRotation(r);
            else
                ctx_.error(here + ".rot: expected degrees" + got(j["rot"]));
        }
        if (j.contains("scale")) {
            const json& s = j["scale"];
            Vec3 v{1, 1, 1};
            if (number(s, v.x))
                v.y = v.x, o.setLocalScale(v);
            else if (s.is_array() && (s.size() == 2 || s.size() == 3) && number(s[0], v.x) &&
                     number(s[1], v.y) && (s.size() == 2 || number(s[2], v.z)))
                o.setLocalScale(v);
            else
                ctx_.error(here + ".scale: expected a number or [x, y]" + got(s));
        }
        if (j.contains("rect")) {
            const json& r = j["rect"];
            RectShape shape;
            const json* size = r.is_object() ? (r.contains("size") ? &r["size"] : nullptr) : &r;
            bool ok = size && size->is_array() && size->size() == 2 &&
                      number((*size)[0], shape.size.x) && number((*size)[1], shape.size.y);
            if (ok && r.is_object() && r.contains("pivot")) {
                const json& p = r["pivot"];
                ok = p.is_array() && p.size() == 2 && number(p[0], shape.pivot.x) &&
                     number(p[1], shape.pivot.y);
            }
            if (ok && (shape.size.x <= 0 || shape.size.y <= 0))
                ctx_.error(here + ".rect: expected a width and height above zero" + got(r));
            else if (ok)
                o.setRect(shape);
            else
                ctx_.error(here +
                           ".rect: expected [w, h] or {\"size\": [w, h], \"pivot\": [x, y]}" +
                           got(r));
        }
    }

    void readComponents(const json& list, Object& o, const std::string& here) {
        if (!list.is_array()) {
            ctx_.error(here + ".components: expected a list" + got(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            std::string at = here + " components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                ctx_.error(at + ": expected {\"type\": NAME, ...}" + got(c));
                continue;
            }
            std::string typeName = c["type"];
            const ComponentType* type = Registry::instance().find(typeName);
            if (!type) {
                ctx_.error(at + ": unknown component \"" + typeName + "\"" +
                           nearestHint(typeName, Registry::instance().names()));
                continue;
            }
            std::unique_ptr<Component> comp = type->create();
            Component* raw = comp.get();
            o.addComponent(std::move(comp));
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                if (key == "enabled") {
                    if (value.is_boolean())
                        raw->setEnabled(value.get<bool>());
                    else
                        ctx_.error(at + ".enabled: expected true or false" + got(value));
                    continue;
                }
                const FieldInfo* f = type->field(key);
                if (!f) {
                    std::vector<std::string> names{"enabled"};
                    for (const FieldInfo& known : type->fields) names.push_back(known.name);
                    ctx_.error(at + "." + key + ": " + typeName + " has no field \"" + key + "\"" +
                               nearestHint(key, names));
                    continue;
                }
                ctx_.object = &o;
                ctx_.where = at + "." + key;
                if (std::string e = f->read(*raw, value, ctx_); !e.empty())
                    ctx_.error(ctx_.where + ": " + e);
            }
        }
    }

    World& world_;
    LoadContext& ctx_;
};

}  // namespace

bool SceneLoader::loadScene(const std::string& file, std::vector<std::string>* errors) {
    auto text = world_.assets().read(file);
    if (!text) {
        if (errors) errors->push_back(file + ": cannot read the scene file");
        return false;
    }
    std::string syntax;
    json doc = parseJson(*text, &syntax);
    if (doc.is_discarded()) {
        if (errors) errors->push_back(file + ": not valid JSON: " + syntax);
        return false;
    }
    return loadDocument(doc, file, errors);
}

namespace {
bool buildDocument(World& world, const json& doc, LoadContext& ctx, std::vector<Object*>* roots) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.error("expected {\"objects\": [...]}");
        return false;
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects" && k != "camera")
            ctx.error("unknown key \"" + k + "\"" + nearestHint(k, {"objects", "camera"}));
    if (doc.contains("camera")) {
        const json& cam = doc["camera"];
        if (cam.is_object() && cam.contains("background")) {
            if (!FieldCodec<Color>::read(world.camera().background, cam["background"], ctx).empty())
                ctx.error("/camera.background: expected \"#RRGGBB\"" + got(cam["background"]));
        } else if (!cam.is_object()) {
            ctx.error("/camera: expected an object" + got(cam));
        }
    }
    Builder b(world, ctx);
    for (std::size_t i = 0; i < doc["objects"].size(); ++i) {
        Object* o = b.build(doc["objects"][i], nullptr, "/objects/" + std::to_string(i));
        if (o && roots) roots->push_back(o);
    }
    for (auto& m : b.moves) {
        Object* p = world.findAny(m.parent);
        if (!p)
            ctx.error(m.where + ".parent: no object \"" + m.parent + "\"" +
                      nearestHint(m.parent, ctx.objectNames(m.parent)));
        else
            m.object->setParent(p);
    }
    ctx.finish();
    for (Object* o : b.persistent) world.dontDestroyOnLoad(o);
    return true;
}
}  // namespace

bool SceneLoader::loadDocument(const json& doc, const std::string& file,
                               std::vector<std::string>* errors) {
    LoadContext ctx(world_, file);
    std::vector<Object*> roots;
    {
        ActivationPause pause(world_);
        buildDocument(world_, doc, ctx, &roots);
    }
    // Wake what is active, in hierarchy order.
    for (Object* r : std::vector<Object*>(world_.roots()))
        if (std::find(roots.begin(), roots.end(), r) != roots.end() && r->activeInHierarchy())
            world_.onActiveChanged(*r);
    for (Object* o : roots)
        if (o->parent() && o->activeInHierarchy()) world_.onActiveChanged(*o);
    if (errors) errors->insert(errors->end(), ctx.errors().begin(), ctx.errors().end());
    return ctx.errors().empty();
}

void SceneLoader::check(World& scratch, const std::string& file, std::vector<std::string>* errors) {
    auto text = scratch.assets().read(file);
    if (!text) {
        errors->push_back(file + ": cannot read the scene file");
        return;
    }
    std::string syntax;
    json doc = parseJson(*text, &syntax);
    if (doc.is_discarded()) {
        errors->push_back(file + ": not valid JSON: " + syntax);
        return;
    }
    LoadContext ctx(scratch, file);
    {
        ActivationPause pause(scratch);
        buildDocument(scratch, doc, ctx, nullptr);
    }
    errors->insert(errors->end(), ctx.errors().begin(), ctx.errors().end());
    for (Object* r : std::vector<Object*>(scratch.roots())) scratch.destroy(r);
}

std::vector<std::string> readSceneList(Assets& assets, std::string* error) {
    const std::string file = "scenes/scenes.json";
    auto text = assets.read(file);
    if (!text) {
        *error = assets.path(file) + ": cannot read the scene list";
        return {};
    }
    std::string syntax;
    json j = parseJson(*text, &syntax);
    if (j.is_discarded()) {
        *error = file + ": not valid JSON: " + syntax;
        return {};
    }
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        *error = file + ": expected {\"scenes\": [\"scenes/intro.json\", ...]}";
        return {};
    }
    std::vector<std::string> out;
    for (const auto& s : j["scenes"]) {
        if (!s.is_string()) {
            *error = file + ": scenes: expected file names, got " + jsonExcerpt(s);
            return {};
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace eng
