#pragma once
// The World owns every object of the loaded scene and the persistent ones, and runs the frame:
//
//   1. input: fed events become touch phases; posted callbacks run; pending starts run
//   2. physics: fixed 0.02 s steps of scaled time, each followed by its trigger calls
//   3. pointer events: down / up / click to the topmost object under each touch
//   4. start for components not started yet, then update of every active, enabled component
//   5. sequences whose wait is over resume
//   6. animation clips advance
//   7. destroyed objects are removed; a requested scene load takes effect
//   8. (the caller draws: drawList())
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/trace.h"

namespace eng {

class Assets;
class FileSystem;
class Mixer;
class Physics;
class PrefabCache;
class PrefStore;
class Scheduler;

/// Scaled and unscaled frame time.
struct Time {
    double time = 0;  ///< scaled game time since the run began
    double unscaledTime = 0;
    float deltaTime = 0;  ///< scaled duration of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    static constexpr float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;
};

/// The services a World runs on; the backend or the headless runner fills them in.
struct Platform {
    FileSystem* files = nullptr;
    Device* device = nullptr;
    Mixer* mixer = nullptr;
    PrefStore* prefs = nullptr;
    std::string assetRoot;  ///< folder holding scenes/, prefabs/, art/, clips/, sounds/
    std::function<void(const std::string&)> log;  ///< platform log (stderr by default)
};

class World {
  public:
    explicit World(Platform platform);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    /// A new active object (a root when parent is null). Its components come with add<T>().
    Object* create(std::string name, Object* parent = nullptr);
    /// Copies an object with its components and children under `parent`; references inside the
    /// copied tree point at the copies.
    Object* instantiate(Object& original, Object* parent);
    /// Marks the object and its children destroyed; they leave every lookup at once and are
    /// removed at the end of the frame. Destroying again is harmless.
    void destroy(Object* object);
    /// First active object with this name, in hierarchy order.
    Object* find(std::string_view name) const;
    /// First object (active or not) by name or by path "A/B" (B below the first A).
    Object* findAny(std::string_view nameOrPath) const;
    /// Every live object carrying a component of type T (active ones unless includeInactive).
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const;
    const std::vector<Object*>& roots() const { return roots_; }
    /// Keeps the object (a root) across scene loads.
    void dontDestroyOnLoad(Object* object);
    /// Calls f for every live object in hierarchy order.
    void forEachObject(const std::function<void(Object&)>& f) const;

    // --- scenes ---
    /// Files of the build's scene list, index = scene index.
    void setSceneList(std::vector<std::string> files) { sceneFiles_ = std::move(files); }
    const std::vector<std::string>& sceneList() const { return sceneFiles_; }
    int sceneIndex() const { return sceneIndex_; }
    /// Loads the scene after the current frame; the rest of the current operation still runs.
    void loadScene(int index);
    /// Loads a scene at once (start-up and tests); false with a log line on error.
    bool loadSceneNow(int index);
    int pendingScene() const { return pendingScene_; }
    /// True from a scene load until the next frame has run its components' start(): a backend
    /// draws nothing of such a scene, since start() often hides or places what the file shows.
    bool sceneAwaitingStart() const { return sceneAwaitingStart_; }

    // --- the frame ---
    /// Runs steps 1 to 7 with this unscaled frame duration.
    void frame(float unscaledDt);
    /// What to draw, back to front.
    const std::vector<DrawItem>& drawList();
    /// Positions that layout components compute are refreshed now (they are also every frame).
    void forceLayoutUpdate();

    // --- services ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale);
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Physics& physics() { return *physics_; }
    Scheduler& scheduler() { return *scheduler_; }
    Assets& assets() { return *assets_; }
    /// The prefab files, each parsed once.
    PrefabCache& prefabs() { return *prefabs_; }
    PrefStore& prefs() { return *platform_.prefs; }
    Device& device() { return *platform_.device; }
    Mixer& mixer() { return *platform_.mixer; }
    FileSystem& files() { return *platform_.files; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    /// A warning or an error: traced as {"ev":"log","message":S}; play-throughs fail on one
    /// unless they expect it.
    void log(const std::string& message);
    /// A line the game writes on purpose (not a fault): traced with "level":"info".
    void info(const std::string& message);
    /// Runs f on the frame loop at the start of the next frame (for outside services).
    void post(std::function<void()> f);

    // --- focus of text input ---
    InputField* focusedField() const;
    void setFocusedField(InputField* field);

    // --- called by Object and components ---
    void onActiveChanged(Object& object);
    void onComponentActivated(Component& c);

  private:
    friend class Object;
    friend class ObjectRef;
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    Object* objectAt(std::uint32_t index, std::uint32_t generation) const;
    void runPendingStarts();
    void dispatchPointers();
    void removeDestroyed();
    void unloadScene();
    void collectComponents();
    void notifyTree(Object& o, bool active);
    Object* hitTest(Vec2 screen);
    void dispatchPointerDown(const Touch& t);
    void dispatchPointerUp(const Touch& t);
    void collectDraw(Object& o);
    int suspendActivation_ = 0;
    friend class SceneLoader;
    friend struct ActivationPause;

    Platform platform_;
    std::unique_ptr<PrefStore> ownPrefs_;
    Time time_;
    Input input_;
    Camera camera_;
    Random random_;
    Trace trace_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<PrefabCache> prefabs_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<char> goneMarks_;  // removeDestroyed's marks by slot, kept for their memory
    std::vector<Object*> roots_;
    std::vector<Component*> frameComponents_;  // reused each frame
    std::vector<class Animation*> frameAnimations_;
    std::vector<Component*> pendingStart_;
    struct Doomed {
        std::uint32_t slot, generation;
    };
    std::vector<Doomed> destroyQueue_;  // by slot: a queued child may go with its parent first
    std::vector<std::function<void()>> posted_, postedNow_;
    std::vector<DrawItem> drawItems_, sortedItems_;
    std::vector<int> drawOrders_;
    std::vector<std::size_t> drawIndex_;
    std::vector<std::string> sceneFiles_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    bool sceneAwaitingStart_ = false;
    ObjectRef focused_;
    struct Press {
        int finger;
        ObjectRef target;
    };
    std::vector<Press> presses_;
};

/// Holds back awake/onEnable while a tree of objects is being assembled (loaders, copies).
struct ActivationPause {
    explicit ActivationPause(World& w) : world(w) { ++world.suspendActivation_; }
    ~ActivationPause() { --world.suspendActivation_; }
    ActivationPause(const ActivationPause&) = delete;
    ActivationPause& operator=(const ActivationPause&) = delete;
    World& world;
};

template <class T>
std::vector<T*> World::findAll(bool includeInactive) const {
    std::vector<T*> out;
    forEachObject([&](Object& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

}  // namespace eng
