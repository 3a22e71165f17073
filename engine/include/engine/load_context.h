#pragma once
// What field readers need while a scene is built: where they are (for messages), deferred
// reference resolution and asset checks.
#include <functional>
#include <string>
#include <vector>

#include "engine/object_ref.h"

namespace eng {

class Object;
class World;

class LoadContext {
public:
    LoadContext(World& world, std::string file) : world_(world), file_(std::move(file)) {}
    World& world() const { return world_; }
    const std::string& file() const { return file_; }

    /// The object whose fields are being read.
    Object* object = nullptr;
    /// "/objects/3 (\"Door\") components[1].delay", for messages.
    std::string where;

    /// Resolves `path` once every object exists; `assign` gets the object (nullptr for "").
    /// An unresolvable path is reported as an error at `where`.
    void deferReference(const std::string& path, std::function<std::string(Object*)> assign);
    /// Records an asset to check: kind "art", "sound" or "clip".
    void requireAsset(const std::string& kind, const std::string& name);

    void error(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    /// Runs the deferred resolutions and asset checks.
    void finish();

private:
    struct Deferred {
        std::string where;
        Object* from;
        std::string path;
        std::function<std::string(Object*)> assign;
    };
    struct Required {
        std::string where, kind, name;
    };
    World& world_;
    std::string file_;
    std::vector<Deferred> deferred_;
    std::vector<Required> assets_;
    std::vector<std::string> errors_;
};

}  // namespace eng
