/*
 * Holds the known component types, reads calls written in JSON into bindings, and checks what a
 * loaded file refers to. Reading a binding tests at once what the type information can answer and
 * queues target objects and assets in the LoadContext. Its finish() then resolves the queues
 * against the world and collects a message for each problem, so it has to run once the objects
 * exist.
 */
#include "engine/registry.h"

#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "engine/json_text.h"
#include "engine/load_context.h"
#include "engine/nearest.h"
#include "engine/world.h"

namespace eng {

Registry& Registry::instance() {
    // Built on the first call, so code that runs during static initialization can already use it.
    static Registry r;
    return r;
}

ComponentType& Registry::add(ComponentType type) {
    // byName_ owns the type and byType_ only borrows it. Moving the unique_ptr into the map leaves
    // the heap address unchanged, so the raw pointer stays good.
    auto owned = std::make_unique<ComponentType>(std::move(type));
    ComponentType* raw = owned.get();
    byType_[raw->type] = raw;
    byName_[raw->name] = std::move(owned);
    return *raw;
}

const ComponentType* Registry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [name, type] : byName_) out.push_back(name);
    return out;
}

// The result points into the fields themselves, so adding a field later may invalidate it.
const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

namespace {

std::vector<std::string> operationNames(const ComponentType& type) {
    std::vector<std::string> out;
    for (const auto& [name, fn] : type.operations) out.push_back(name);
    return out;
}

// The argument of a call against what the operation takes; "" when they agree.
std::string checkArgument(const Binding& v, const OperationArg& takes, const nlohmann::json& j) {
    std::string call = v.component + "." + v.operation;
    if (!j.contains("arg")) {
        if (takes.kind.empty()) return {};
        return "arg: " + call + " takes " + takes.kind + ", none given";
    }
    const auto& a = j["arg"];
    if (takes.kind.empty()) return "arg: " + call + " takes no argument" + got(a);
    // Any kind other than the two number kinds requires a text. The integer 2 passes as "a number"
    // too, while 2.0 is refused where "a whole number" is wanted because the JSON library stores
    // it as a float.
    bool ok = takes.kind == "a number"         ? a.is_number()
              : takes.kind == "a whole number" ? a.is_number_integer()
                                               : a.is_string();
    return ok ? std::string{} : "arg: " + call + " takes " + takes.kind + got(a);
}

}  // namespace

// Returns an empty string on success and otherwise the problem, in which case v may be partly
// filled. The target is not set yet on return: that happens in LoadContext::finish().
std::string FieldCodec<Binding>::read(Binding& v, const nlohmann::json& j, LoadContext& ctx) {
    const char* shape = "expected {\"target\": NAME, \"call\": \"Component.Operation\"}";
    static const std::vector<std::string> keys{"target", "call", "arg", "clip"};
    // Runs before the shape test so that a misspelled "call" gets a hint about the key instead of
    // the general shape message.
    if (j.is_object())
        for (auto& [key, value] : j.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                return "unknown key \"" + key + "\" in a call" + nearestHint(key, keys);
    if (!j.is_object() || !j.contains("call") || !j["call"].is_string()) return shape + got(j);
    std::string call = j["call"];
    // The first dot splits the name, so "A.B.C" means operation "B.C" of component "A".
    auto dot = call.find('.');
    if (dot == std::string::npos) return "call: expected \"Component.Operation\"" + got(j["call"]);
    v.component = call.substr(0, dot);
    v.operation = call.substr(dot + 1);
    const ComponentType* type = Registry::instance().find(v.component);
    if (!type)
        return "call: unknown component \"" + v.component + "\"" +
               nearestHint(v.component, Registry::instance().names());
    if (!type->operations.count(v.operation))
        return "call: " + v.component + " has no operation \"" + v.operation + "\"" +
               nearestHint(v.operation, operationNames(*type));
    if (j.contains("arg")) {
        const auto& a = j["arg"];
        if (a.is_number_integer()) {
            // An integer that does not fit an int is an error; it does not fall through to the
            // float branch, where it would lose digits.
            std::optional<int> n = jsonInt(a);
            if (!n) return "arg: expected a whole number from -2147483648 to 2147483647" + got(a);
            v.argument = *n;
        } else if (a.is_number()) {
            std::optional<float> f = jsonFloat(a);
            if (!f) return "arg: expected a number a float holds (at most about 3.4e38)" + got(a);
            v.argument = *f;
        } else if (a.is_string())
            v.argument = a.get<std::string>();
        else
            return "arg: expected a number or a text" + got(a);
    }
    // An operation without an entry keeps the default here, and an empty kind means that it takes
    // no argument.
    OperationArg takes;
    if (auto it = type->operationArgs.find(v.operation); it != type->operationArgs.end())
        takes = it->second;
    // Has to come before the argument is used below: std::get throws when the variant holds no
    // string. An operation that names an asset must therefore declare a kind that checkArgument
    // matches with a text.
    if (std::string e = checkArgument(v, takes, j); !e.empty()) return e;
    std::string playsClip;  // the clip this call plays on its target
    if (!takes.asset.empty()) {
        ctx.requireAsset(takes.asset, std::get<std::string>(v.argument), "the arg of " + call);
        if (takes.asset == "clip") playsClip = std::get<std::string>(v.argument);
    }
    if (j.contains("clip")) {
        if (!j["clip"].is_string()) return "clip: expected a text" + got(j["clip"]);
        v.clip = j["clip"];
        if (!v.clip.empty()) ctx.requireAsset("clip", v.clip, "the clip of a call");
    }
    // Checked before it is read: value() would throw on a target that is not a text.
    if (j.contains("target") && !j["target"].is_string())
        return "target: expected an object name or path" + got(j["target"]);
    // Without a target the call goes to ".", the object being read. An explicit empty text is
    // passed on and ends as "a call needs a target".
    std::string target = j.contains("target") ? j["target"].get<std::string>() : ".";
    {
        std::string component = v.component;
        // The target may not exist yet, so the lookup waits for finish(). The callback writes
        // through a reference to v, so v must stay at the same address until then. The current
        // ctx.where is copied because it can name another place by the time the callback runs.
        ctx.deferReference(target,
                           [&v, &ctx, component, playsClip, call, at = ctx.where](Object* o) {
                               if (!o) return std::string("a call needs a target");
                               if (!o->getByTypeName(component))
                                   return "call target \"" + o->path() + "\" has no " + component;
                               v.target = ObjectRef(o);
                               if (!playsClip.empty())
                                   ctx.requireClipOn(playsClip, o, "the arg of " + call, at);
                               return std::string{};
                           });
        return {};
    }
}

// --- LoadContext ---

void LoadContext::deferReference(const std::string& path,
                                 std::function<std::string(Object*)> assign) {
    // Stores the current place and object with the path, since "." and "./" paths start from that
    // object later.
    deferred_.push_back({where, object, path, std::move(assign)});
}

void LoadContext::requireAsset(const std::string& kind, const std::string& name,
                               const std::string& as) {
    // A clip without a label is tied to the current object, and its tracks are checked there. A
    // labelled clip gets no object here; for the arg of a call, requireClipOn supplies it once the
    // target is known.
    assets_.push_back({where, kind, name, as, kind == "clip" && as.empty() ? object : nullptr});
}

void LoadContext::requireClipOn(const std::string& name, Object* on, const std::string& as,
                                const std::string& at) {
    clipTargets_.push_back({at, "clip", name, as, on});
}

// A track whose path names no object animates nothing, silently; the scene is where the
// objects it plays on are known.
void LoadContext::checkClipTracks(const Required& r) {
    if (!r.on) return;
    std::shared_ptr<const Clip> clip = world_.assets().clip(r.name);
    if (!clip) return;  // reported as missing or malformed already
    std::set<std::string> reported;
    for (const Clip::Track& track : clip->tracks) {
        // An empty path needs no lookup. The insert comes last, so only missing paths are
        // remembered and several tracks with the same path give one message.
        if (track.path.empty() || r.on->findPath(track.path) || !reported.insert(track.path).second)
            continue;
        std::vector<std::string> below;
        for (Object* c : r.on->children()) below.push_back(c->name());
        // The hint compares only the first step of the path with the direct children: for
        // "Arm/Hand" it looks for a name close to "Arm".
        errors_.push_back(file_ + ": " + r.where + ": clip \"" + r.name + "\"" +
                          (r.as.empty() ? "" : " (" + r.as + ")") + " animates \"" + track.path +
                          "\", but \"" + r.on->path() + "\" has no such object below it" +
                          nearestHint(track.path.substr(0, track.path.find('/')), below));
    }
}

std::vector<std::string> LoadContext::objectNames(const std::string& path) {
    // A path is compared with paths, a bare name with names.
    bool isPath = path.find('/') != std::string::npos;
    std::vector<std::string> out;
    std::vector<Object*> todo(world_.roots().begin(), world_.roots().end());
    while (!todo.empty()) {
        Object* o = todo.back();
        todo.pop_back();
        out.push_back(isPath ? o->path() : o->name());
        todo.insert(todo.end(), o->children().begin(), o->children().end());
    }
    return out;
}

void LoadContext::error(const std::string& message) {
    errors_.push_back(file_ + ": " + message);
}

// The order matters: resolving references can add entries to clipTargets_, so the clip checks come
// after it. Each list is emptied once handled, so a later call does not report the same entries
// again.
void LoadContext::finish() {
    for (auto& d : deferred_) {
        Object* target = nullptr;
        if (d.path == ".") {
            target = d.from;
        } else if (d.path.rfind("./", 0) == 0) {
            // "./Arm/Hand" is looked up as "Arm/Hand" below the object that holds the reference; a
            // path without the prefix is searched for in the world.
            target = d.from ? d.from->findPath(d.path.substr(2)) : nullptr;
        } else if (!d.path.empty()) {
            target = world_.findAny(d.path);
        }
        // A path that finds nothing is reported here and its callback is not run. An empty path
        // does reach the callback with null, which lets the callback decide whether a target is
        // required.
        if (!target && !d.path.empty()) {
            errors_.push_back(file_ + ": " + d.where + ": no object \"" + d.path + "\"" +
                              nearestHint(d.path, objectNames(d.path)));
            continue;
        }
        if (std::string e = d.assign(target); !e.empty())
            errors_.push_back(file_ + ": " + d.where + ": " + e);
    }
    deferred_.clear();
    std::set<std::pair<std::string, Object*>> checked;  // a clip listed twice is checked once
    for (auto* list : {&assets_, &clipTargets_})
        for (const Required& r : *list)
            if (r.kind == "clip" && r.on && checked.insert({r.name, r.on}).second)
                checkClipTracks(r);
    clipTargets_.clear();
    // Names are listed only when something is missing, and then kept per kind, so many missing
    // sounds do not list the sounds again each time.
    std::map<std::string, std::vector<std::string>> known;
    for (auto& a : assets_) {
        auto& assets = world_.assets();
        bool ok = a.kind == "art"     ? assets.artExists(a.name)
                  : a.kind == "sound" ? assets.soundExists(a.name)
                                      : assets.clip(a.name) != nullptr;
        if (!ok) {
            std::string detail;
            // Asks for the clip again just to get the reason. If its file exists, that reason is
            // shown in place of a similar name, since the name was right.
            if (a.kind == "clip") assets.clip(a.name, &detail);
            bool missing = a.kind != "clip" || !assets.exists("clips/" + a.name + ".json");
            auto& names = known[a.kind];
            if (missing && names.empty()) names = assetNames(world_, a.kind);
            errors_.push_back(file_ + ": " + a.where + ": missing " + a.kind + " \"" + a.name +
                              "\"" + (a.as.empty() ? "" : " (" + a.as + ")") +
                              (missing ? nearestHint(a.name, names) : " (" + detail + ")"));
        }
    }
    assets_.clear();
}

}  // namespace eng
