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
    /// Records an asset to check: kind "art", "sound" or "clip"; `as` says what names it when
    /// that is not the field itself ("the arg of Animator.Play"). A clip named by a field itself
    /// plays on `object`: each of its track paths must name an object below it.
    void requireAsset(const std::string& kind, const std::string& name, const std::string& as = {});
    /// Checks, once every object exists, that each track path of clip `name` (when it loads)
    /// names an object below `on` (a call that plays the clip on its target); `at` is the place
    /// for the message.
    void requireClipOn(const std::string& name, Object* on, const std::string& as,
                       const std::string& at);

    /// Names of the objects built so far (paths when `path` is one), for "nearest" hints.
    std::vector<std::string> objectNames(const std::string& path);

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
        std::string where, kind, name, as;
        Object* on = nullptr;  // a clip's tracks are checked against it
    };
    void checkClipTracks(const Required& r);
    World& world_;
    std::string file_;
    std::vector<Deferred> deferred_;
    std::vector<Required> assets_;
    std::vector<Required> clipTargets_;
    std::vector<std::string> errors_;
};

}  // namespace eng
