/*
 * Turns scene JSON into live objects in a World. A document, taken from the prefab cache or parsed
 * from its file, goes to buildDocument, where one Builder creates the objects depth first. Moves
 * to named parents and persistence marks are collected on the way and applied only after the whole
 * list is built, so an object may name a parent that comes later in the file. Building runs under
 * an ActivationPause, and loadDocument wakes the active objects once it has ended. Problems gather
 * in the LoadContext together with their place, and a bad entry does not stop its siblings.
 */
#include "engine/scene.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/json_text.h"
#include "engine/load_context.h"
#include "engine/nearest.h"
#include "engine/prefab_cache.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "object_entry.h"

namespace eng {

namespace {

using detail::ObjectEntry;
using nlohmann::json;

// Sorted, as nearest-name hints have always listed them.
constexpr std::string_view kObjectKeys[] = {"active", "children",   "components", "name",
                                            "parent", "persistent", "pos",        "prefab",
                                            "rect",   "rot",        "scale",      "tag"};
// Where each key's value is in an entry's values, read in one pass.
namespace key {
// The order must match kObjectKeys, as values are stored by position in that list and read back by
// these constants: "name" is the fourth key, so Name is 3. A key added to one list alone would
// shift the ones after it.
enum : std::size_t {
    Active,
    Children,
    Components,
    Name,
    Parent,
    Persistent,
    Pos,
    Prefab,
    Rect,
    Rot,
    Scale,
    Tag
};
}  // namespace key
using Values = const json * [std::size(kObjectKeys)];

// One instance serves a whole document. The path, prefab chain and depth are shared by the whole
// recursion, so each level has to restore what it changed before it returns.
class Builder {
  public:
    Builder(World& world, LoadContext& ctx) : world_(world), ctx_(ctx) {}

    // A change of parent, put off until all objects exist. `where` is a copy, because path_ has
    // moved on by the time a failed lookup is reported.
    struct Move {
        Object* object;
        std::string parent;
        std::string where;
    };
    std::vector<Move> moves;
    std::vector<Object*> persistent;
    std::vector<Object*> built;

    /// Builds the entry at `where` ("/objects/3").
    Object* build(const json& j, Object* parent, std::string where) {
        // A top-level entry replaces the whole path; the levels below only append to it and cut it
        // back.
        path_ = std::move(where);
        return build(ObjectEntry(j), parent);
    }

  private:
    // Objects below objects: far deeper than any scene needs, shallow enough for the stack.
    static constexpr int kMaxDepth = 64;

    // The place being built, for messages ("/objects/0 (\"Shell\")/children/2"): one buffer
    // that each level appends to and cuts back, so no object pays for a string of its own.
    std::string path_;
    // Remembers the length of the path when declared and cuts back to it at the end of the scope,
    // early returns and `continue` included. Declare it before appending. `size` is initialised
    // from `path`, so the two members must stay in this order.
    struct Extend {
        std::string& path;
        std::size_t size = path.size();
        ~Extend() { path.resize(size); }
    };

    // The chain of prefabs being expanded around the current entry, outermost first.
    std::vector<std::string> prefabChain_;
    // Counts nested "children" lists, including those inside prefabs; expanding a prefab adds no
    // level by itself.
    int depth_ = 0;
    std::vector<std::string_view> unknownKeys_;  // of the object being read, kept for its memory

    // What is wrong with expanding prefab `name` here (it is already being expanded further
    // out, so it would include itself for ever), or "".
    std::string prefabCycle(const std::string& name) const {
        // With the chain A, B, C and the name B, the message shows "B" -> "C" -> "B": A is left
        // out, since it is not part of the loop.
        auto at = std::find(prefabChain_.begin(), prefabChain_.end(), name);
        if (at == prefabChain_.end()) return {};
        std::string chain;
        for (auto it = at; it != prefabChain_.end(); ++it) chain += "\"" + *it + "\" -> ";
        return "prefab \"" + name + "\" includes itself (" + chain + "\"" + name + "\")";
    }

    // Also entered again from buildPrefab with the merged entry, so a prefab that is itself based
    // on a prefab expands in turn.
    Object* build(const ObjectEntry& e, Object* parent) {
        if (!e.isObject()) {
            ctx_.error(path_ + ": expected an object" + got(e.own()));
            return nullptr;
        }
        if (const json* prefab = e.find("prefab")) return buildPrefab(e, *prefab, parent);
        return buildPlain(e, parent);
    }

    Object* buildPrefab(const ObjectEntry& e, const json& prefab, Object* parent) {
        if (!prefab.is_string()) {
            ctx_.error(path_ + ".prefab: expected a prefab name" + got(prefab));
            return nullptr;
        }
        const std::string& name = prefab.get_ref<const std::string&>();
        // Checked before the prefab is fetched and entered: this is what ends the recursion
        // between build and buildPrefab.
        if (std::string cycle = prefabCycle(name); !cycle.empty()) {
            ctx_.error(path_ + ": " + cycle);
            return nullptr;
        }
        std::string why;
        std::shared_ptr<const json> doc = world_.prefabs().get(world_.assets(), name, &why);
        if (!doc) {
            ctx_.error(path_ + ".prefab: " + why);
            return nullptr;
        }
        // The prefab's name stays in the path while it is built, so an error reads like
        // `/objects/0 (prefab Door) ("Shell").pos: ...`.
        Extend here{path_};
        path_ += " (prefab " + name + ")";
        // On the chain only while this prefab is being built, so siblings may use the same prefab;
        // only nesting counts as a cycle.
        prefabChain_.push_back(name);
        Object* root = build(e.over(*doc), parent);  // read in place: the cache keeps `doc`
        prefabChain_.pop_back();
        return root;
    }

    // Writes `out` only when the value converts, so a caller's default survives a failed read.
    bool number(const json& j, float& out) {
        std::optional<float> f = jsonFloat(j);
        if (f) out = *f;
        return f.has_value();
    }

    // A bad name, tag or transform is reported and passed over: the object is still created and
    // the rest of its entry still applies.
    Object* buildPlain(const ObjectEntry& e, Object* parent) {
        Values v;
        // Unknown keys are only collected here, because the path does not carry the object's name
        // yet; they are reported below, once it does.
        e.read(kObjectKeys, v, [&](std::string_view k) { unknownKeys_.push_back(k); });
        Extend here{path_};
        const json* nameValue = v[key::Name];
        if (nameValue && nameValue->is_string())
            path_ += " (\"" + nameValue->get_ref<const std::string&>() + "\")";
        for (std::string_view k : unknownKeys_)
            ctx_.error(path_ + ": unknown key \"" + std::string(k) + "\"" +
                       nearestHint(k, {std::begin(kObjectKeys), std::end(kObjectKeys)}));
        // Must be empty before the children are built, since they collect into the same vector.
        unknownKeys_.clear();
        std::string name = "Object";
        if (nameValue) {
            if (nameValue->is_string())
                name = nameValue->get_ref<const std::string&>();
            else
                ctx_.error(path_ + ".name: expected a text" + got(*nameValue));
        }
        // Created before its components and children are read, because both are attached to it.
        Object* o = world_.create(name, parent);
        built.push_back(o);
        readTransform(v, *o);
        if (const json* active = v[key::Active]) {
            if (active->is_boolean())
                o->setActiveInitial(active->get<bool>());
            else
                ctx_.error(path_ + ".active: expected true or false" + got(*active));
        }
        if (const json* tag = v[key::Tag]) {
            if (tag->is_string())
                o->tag = tag->get_ref<const std::string&>();
            else
                ctx_.error(path_ + ".tag: expected a text" + got(*tag));
        }
        // Only the boolean true matches: nlohmann compares 1 or "true" as unequal to it.
        if (const json* keep = v[key::Persistent]; keep && *keep == true) persistent.push_back(o);
        if (const json* moveTo = v[key::Parent]) {
            if (moveTo->is_string())
                moves.push_back({o, moveTo->get<std::string>(), path_});
            else
                ctx_.error(path_ + ".parent: expected an object name or path" + got(*moveTo));
        }
        if (const json* components = v[key::Components]) readComponents(*components, *o);
        if (const json* children = v[key::Children]) {
            if (!children->is_array()) {
                ctx_.error(path_ + ".children: expected a list" + got(*children));
            } else if (depth_ >= kMaxDepth) {
                // Tested before going down: a top-level object has depth 0, so 64 levels can hang
                // below it. The object at the limit stays and only its children are left out.
                ctx_.error(path_ + ".children: objects nested deeper than " +
                           std::to_string(kMaxDepth) + " levels");
            } else {
                ++depth_;
                for (std::size_t i = 0; i < children->size(); ++i) {
                    Extend child{path_};
                    path_ += "/children/";
                    path_ += std::to_string(i);
                    // The result can be ignored: a child that fails has already been reported, and
                    // its siblings go on.
                    build(ObjectEntry((*children)[i]), o);
                }
                --depth_;
            }
        }
        return o;
    }

    // A key that is absent leaves that part of the new object as it was created. Values are read
    // into a local first, so a list with one bad number changes nothing on the object.
    void readTransform(const Values& values, Object& o) {
        if (const json* pos = values[key::Pos]) {
            const json& p = *pos;
            Vec3 v;
            if (p.is_array() && (p.size() == 2 || p.size() == 3) && number(p[0], v.x) &&
                number(p[1], v.y) && (p.size() == 2 || number(p[2], v.z)))
                o.setLocalPosition(v);
            else
                ctx_.error(path_ + ".pos: expected [x, y] or [x, y, z]" + got(p));
        }
        if (const json* rot = values[key::Rot]) {
            float r;
            if (number(*rot, r))
                o.setLocalRotation(r);
            else
                ctx_.error(path_ + ".rot: expected degrees" + got(*rot));
        }
        if (const json* scale = values[key::Scale]) {
            const json& s = *scale;
            // Starts at 1 so that z keeps its scale when not given: 2 becomes {2, 2, 1} and [2, 3]
            // becomes {2, 3, 1}. A failed single-number read leaves `v` untouched for the list
            // branch.
            Vec3 v{1, 1, 1};
            if (number(s, v.x))
                v.y = v.x, o.setLocalScale(v);
            else if (s.is_array() && (s.size() == 2 || s.size() == 3) && number(s[0], v.x) &&
                     number(s[1], v.y) && (s.size() == 2 || number(s[2], v.z)))
                o.setLocalScale(v);
            else
                ctx_.error(path_ + ".scale: expected a number or [x, y]" + got(s));
        }
        if (const json* rect = values[key::Rect]) {
            const json& r = *rect;
            RectShape shape;
            // Accepts a bare [w, h] or an object. An object without "size" gives null, which makes
            // `ok` false; contains() has to come first, because [] on a const json needs the key
            // to exist.
            const json* size = r.is_object() ? (r.contains("size") ? &r["size"] : nullptr) : &r;
            bool ok = size && size->is_array() && size->size() == 2 &&
                      number((*size)[0], shape.size.x) && number((*size)[1], shape.size.y);
            // The pivot is optional and keeps RectShape's default when absent, but a malformed one
            // rejects the whole rect.
            if (ok && r.is_object() && r.contains("pivot")) {
                const json& p = r["pivot"];
                ok = p.is_array() && p.size() == 2 && number(p[0], shape.pivot.x) &&
                     number(p[1], shape.pivot.y);
            }
            // Kept apart from the shape check so that a well-formed [0, 10] is told about its
            // size, not its syntax.
            if (ok && (shape.size.x <= 0 || shape.size.y <= 0))
                ctx_.error(path_ + ".rect: expected a width and height above zero" + got(r));
            else if (ok)
                o.setRect(shape);
            else
                ctx_.error(path_ +
                           ".rect: expected [w, h] or {\"size\": [w, h], \"pivot\": [x, y]}" +
                           got(r));
        }
    }

    void readComponents(const json& list, Object& o) {
        if (!list.is_array()) {
            ctx_.error(path_ + ".components: expected a list" + got(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            Extend at{path_};
            path_ += " components[";
            path_ += std::to_string(i);
            path_ += ']';
            // Using end() for an entry that is not an object lets the test below cover that case
            // and a missing "type" together, without dereferencing end().
            auto typeValue = c.is_object() ? c.find("type") : c.end();
            if (typeValue == c.end() || !typeValue->is_string()) {
                ctx_.error(path_ + ": expected {\"type\": NAME, ...}" + got(c));
                continue;
            }
            const std::string& typeName = typeValue->get_ref<const std::string&>();
            const ComponentType* type = Registry::instance().find(typeName);
            if (!type) {
                ctx_.error(path_ + ": unknown component \"" + typeName + "\"" +
                           nearestHint(typeName, Registry::instance().names()));
                continue;
            }
            std::unique_ptr<Component> comp = type->create();
            // The move below empties `comp`, so the fields are read through this plain pointer
            // while the object owns the component.
            Component* raw = comp.get();
            // Attached before its fields are read: a bad field is reported, but the component
            // stays on the object.
            o.addComponent(std::move(comp));
            for (auto it = c.begin(); it != c.end(); ++it) {
                const std::string& key = it.key();
                const json& value = it.value();
                // "type" was used above and "enabled" is set on the component directly, so neither
                // may reach the field lookup, which would report them as unknown.
                if (key == "type") continue;
                if (key == "enabled") {
                    if (value.is_boolean())
                        raw->setEnabled(value.get<bool>());
                    else
                        ctx_.error(path_ + ".enabled: expected true or false" + got(value));
                    continue;
                }
                const FieldInfo* f = type->field(key);
                if (!f) {
                    // "enabled" is added by hand, as it is handled outside the field table but
                    // should still be offered as a hint.
                    std::vector<std::string> names{"enabled"};
                    for (const FieldInfo& known : type->fields) names.push_back(known.name);
                    ctx_.error(path_ + "." + key + ": " + typeName + " has no field \"" + key +
                               "\"" + nearestHint(key, names));
                    continue;
                }
                // Set before the read, because the field's reader gets ctx_ and the error below
                // uses the same `where`. An empty string from the reader means success.
                ctx_.object = &o;
                ctx_.where.assign(path_).append(".").append(key);
                if (std::string e = f->read(*raw, value, ctx_); !e.empty())
                    ctx_.error(ctx_.where + ": " + e);
            }
        }
    }

    World& world_;
    LoadContext& ctx_;
};

}  // namespace

// Returns true only when no error was reported. False does not mean that nothing was built: a
// scene with one bad field is still loaded. `errors` may be null.
bool SceneLoader::loadScene(const std::string& file, std::vector<std::string>* errors) {
    // The art look-ahead may have parsed this file already.
    if (std::shared_ptr<const json> kept = world_.prefabs().takeScene(file))
        return loadDocument(*kept, file, errors);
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
// Callers hold an ActivationPause around this. It returns false only when there is no "objects"
// list; other problems go to `ctx` alone. `roots`, if given, receives the objects built from
// top-level entries, including those moved under a parent afterwards.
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
    // Runs after all entries are built, in the order they were read. An unknown parent is reported
    // and the object stays where it was created.
    for (auto& m : b.moves) {
        Object* p = world.findAny(m.parent);
        if (!p)
            ctx.error(m.where + ".parent: no object \"" + m.parent + "\"" +
                      nearestHint(m.parent, ctx.objectNames(m.parent)));
        else
            m.object->setParent(p);
    }
    // Comes after the moves, so the context finishes with the hierarchy in its final shape, and
    // the persistence marks follow on the same hierarchy.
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
        // The inner block ends the pause before the wake-up loops start.
        ActivationPause pause(world_);
        buildDocument(world_, doc, ctx, &roots);
    }
    // Wake what is active, in hierarchy order.
    for (Object* r : std::vector<Object*>(world_.roots()))
        if (std::find(roots.begin(), roots.end(), r) != roots.end() && r->activeInHierarchy())
            world_.onActiveChanged(*r);
    // Entries moved under a parent are no longer among the world's roots, so the loop above has
    // passed them over.
    for (Object* o : roots)
        if (o->parent() && o->activeInHierarchy()) world_.onActiveChanged(*o);
    if (errors) errors->insert(errors->end(), ctx.errors().begin(), ctx.errors().end());
    return ctx.errors().empty();
}

// Builds the scene only to collect its errors and has no wake-up step. `errors` must not be null
// here, unlike in loadScene.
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
    // Destroys all roots of `scratch`, not just those built here, so the world passed in must hold
    // nothing worth keeping. The copy allows the list to shrink meanwhile.
    for (Object* r : std::vector<Object*>(scratch.roots())) scratch.destroy(r);
}

// All or nothing: a single entry that is not a string gives an empty list. `error` must not be
// null and is written only on failure, which tells a failure from a file that lists no scenes.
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
