/*
 * Holds the object tree and drives it frame by frame. Objects live in numbered slots, and a
 * generation count tells an old reference from the slot's new tenant. Activation leads a component
 * through awake, onEnable and a queued start; destroy only marks and queues, and removeDestroyed
 * frees at the end of the frame, so callbacks may destroy what is being walked. Scene changes wait
 * for that same point.
 */
#include "engine/world.h"

#include <algorithm>
#include <cstdio>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/physics.h"
#include "engine/prefab_cache.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace eng {

namespace {
// Fallbacks so that a World made in a test needs nothing wired.
Device& defaultDevice() {
    // Built on first use and shared by the worlds that bring no device of their own.
    static Device d;
    return d;
}
Mixer& defaultMixer() {
    static SilentMixer m;
    return m;
}
}  // namespace

void linkBuiltinComponents();

// The gaps in platform_ are filled first, because Assets is built from *platform_.files and log
// calls platform_.log without a test.
World::World(Platform platform) : platform_(std::move(platform)) {
    linkBuiltinComponents();
    if (!platform_.files) platform_.files = &hostFileSystem();
    if (!platform_.device) platform_.device = &defaultDevice();
    if (!platform_.mixer) platform_.mixer = &defaultMixer();
    if (!platform_.prefs) {
        ownPrefs_ = std::make_unique<PrefStore>();
        platform_.prefs = ownPrefs_.get();
    }
    if (!platform_.log)
        platform_.log = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
    physics_ = std::make_unique<Physics>(*this);
    scheduler_ = std::make_unique<Scheduler>(time_);
    assets_ = std::make_unique<Assets>(*platform_.files, platform_.assetRoot);
    prefabs_ = std::make_unique<PrefabCache>();
    assets_->setWarn([this](const std::string& m) { log(m); });
    slots_.emplace_back();  // slot 0 is never used, so an empty ref never matches
}

World::~World() {
    // destroy only marks; removeDestroyed then runs the last callbacks and needs the scheduler,
    // which is therefore dropped after it.
    for (Object* r : std::vector<Object*>(roots_)) destroy(r);
    removeDestroyed();
    scheduler_.reset();
}

// --- objects ---

Object* World::objectAt(std::uint32_t index, std::uint32_t generation) const {
    // Null as soon as destroy has marked the object, even before it is freed. Once a slot has
    // moved from generation 5 to 6, a reference holding 5 finds nothing, though another object may
    // live there.
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    if (s.generation != generation || !s.object || s.object->destroyed_) return nullptr;
    return s.object.get();
}

// Calls no component code. The most recently freed slot is reused first, under the generation that
// removal gave it.
Object* World::create(std::string name, Object* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only now, since adding a slot above may move the whole vector.
    Slot& s = slots_[index];
    s.object.reset(new Object(*this, std::move(name)));
    Object* o = s.object.get();
    o->slot_ = index;
    o->generation_ = s.generation;
    o->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(o);
    return o;
}

// Works in three steps: copy the tree, point references inside it at the copies, then wake it. No
// awake may run before the second step, or it could see references into the original.
Object* World::instantiate(Object& original, Object* parent) {
    std::vector<std::pair<Object*, Object*>> pairs;  // original -> copy
    Object* copy;
    {
        ActivationPause pause(*this);
        auto clone = [&](auto& self, Object& from, Object* under) -> Object* {
            Object* to = create(from.name(), under);
            to->tag = from.tag;
            // Set directly instead of through setActive, so that no callbacks run on a half-built
            // copy.
            to->active_ = from.active_;
            to->localPosition_ = from.localPosition_;
            to->localRotation_ = from.localRotation_;
            to->localScale_ = from.localScale_;
            to->rect_ = from.rect_;
            pairs.emplace_back(&from, to);
            for (auto& c : from.components_) {
                if (!c->type_) {
                    log("cannot copy an unregistered component on \"" + from.path() + "\"");
                    continue;
                }
                std::unique_ptr<Component> cc = c->type_->copy(*c);
                cc->type_ = c->type_;
                // Whatever copy carried over is cleared; a component marked as awoken would never
                // get its own awake or start.
                cc->awoken_ = cc->started_ = cc->enabledNotified_ = cc->startQueued_ = false;
                to->addComponent(std::move(cc));
            }
            for (Object* child : std::vector<Object*>(from.children_))
                if (!child->destroyed_) self(self, *child, to);
            return to;
        };
        copy = clone(clone, original, parent);
        // A reference to an object inside the copied tree becomes one to its twin; a null one or
        // one to an object outside stays as it is.
        auto remap = [&](ObjectRef ref) {
            Object* target = ref.get();
            for (auto& [from, to] : pairs)
                if (from == target) return ObjectRef(to);
            return ref;
        };
        for (auto& [from, to] : pairs)
            for (auto& c : to->components_)
                for (auto& f : c->type_->fields)
                    if (f.remap) f.remap(*c, remap);
    }
    // Outside the block, so the pause is over: onComponentActivated does nothing while
    // suspendActivation_ is above zero.
    if (copy->activeInHierarchy()) notifyTree(*copy, true);
    return copy;
}

// Marks the whole subtree at once, so lookups stop finding it, but frees nothing. A null or
// already marked object is ignored.
void World::destroy(Object* object) {
    if (!object || object->destroyed_) return;
    auto mark = [](auto& self, Object& o) -> void {
        o.destroyed_ = true;
        for (Object* c : o.children_) self(self, *c);
    };
    mark(mark, *object);
    // Slot and generation instead of a pointer, so that removeDestroyed can recognise an entry
    // whose object has already gone.
    destroyQueue_.push_back({object->slot_, object->generation_});
}

// Depth first, parents before children, and the first match wins. An inactive object hides its
// whole subtree, unlike in findAny.
Object* World::find(std::string_view name) const {
    Object* found = nullptr;
    auto visit = [&](auto& self, Object& o) -> bool {
        if (o.destroyed_ || !o.active_) return false;
        if (o.name_ == name) return found = &o, true;
        for (Object* c : o.children_)
            if (self(self, *c)) return true;
        return false;
    };
    for (Object* r : roots_)
        if (visit(visit, *r)) break;
    return found;
}

Object* World::findAny(std::string_view nameOrPath) const {
    // "A/B/C" splits into "A" and "B/C". Without a slash, substr takes the whole name and the head
    // itself is the answer.
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    Object* head = nullptr;
    // Each root is tried by name and then through findChild before the next root, so a match below
    // an earlier root beats a later root of that name.
    for (Object* r : roots_) {
        if (r->destroyed_) continue;
        if (r->name_ == first)
            head = r;
        else
            head = r->findChild(first);
        if (head) break;
    }
    if (!head || slash == std::string_view::npos) return head;
    return head->findPath(nameOrPath.substr(slash + 1));
}

// Includes inactive objects. f may create or destroy objects: the index loops cope with lists that
// grow, and destroyed objects stay allocated until removeDestroyed.
void World::forEachObject(const std::function<void(Object&)>& f) const {
    auto visit = [&](auto& self, Object& o) -> void {
        if (o.destroyed_) return;
        f(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) visit(visit, *roots_[i]);
}

void World::dontDestroyOnLoad(Object* object) {
    if (!object) return;
    // unloadScene looks at persistent_ on roots only, so the object has to become one.
    if (object->parent_) object->setParent(nullptr, true);
    object->persistent_ = true;
}

// --- activation ---

void World::onComponentActivated(Component& c) {
    if (suspendActivation_ > 0 || c.object_->destroyed_ || !c.object_->activeInHierarchy()) return;
    // The flag is set before the call, so an activation from within awake can't run it twice.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Tested again because awake may have disabled the component or switched its object off.
    if (c.enabled_ && !c.enabledNotified_ && c.object_->activeInHierarchy()) {
        c.enabledNotified_ = true;
        c.onEnable();
    }
    // start waits for runPendingStarts; startQueued_ keeps a component that is switched off and on
    // again from being queued twice.
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void World::onActiveChanged(Object& object) {
    notifyTree(object, object.activeInHierarchy());
}

// Going active, it skips children whose own flag is off. Going inactive, it visits the whole
// subtree, and enabledNotified_ limits onDisable to components that heard onEnable. Callbacks may
// add components or children, hence the index loops.
void World::notifyTree(Object& o, bool active) {
    if (o.destroyed_) return;
    if (active && !o.active_) return;  // an inactive child stays asleep
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (active) {
            onComponentActivated(c);
        } else if (c.enabledNotified_) {
            c.enabledNotified_ = false;
            c.onDisable();
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) notifyTree(*o.children_[i], active);
}

void World::runPendingStarts() {
    // start() may activate more objects; those join this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even if start is skipped below, so that a component inactive at this moment can
        // be queued again when it next wakes.
        c->startQueued_ = false;
        if (c->started_ || c->object_->destroyed_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    pendingStart_.clear();
}

// --- the frame ---

void World::setTimeScale(float scale) {
    // Takes effect when the next frame computes deltaTime.
    time_.timeScale = scale;
    trace_.emit("timescale", {{"value", scale}});
}

void World::log(const std::string& message) {
    trace_.emit("log", {{"message", message}});
    platform_.log(message);
}

void World::info(const std::string& message) {
    trace_.emit("log", {{"message", message}, {"level", "info"}});
    platform_.log(message);
}

void World::post(std::function<void()> f) {
    posted_.push_back(std::move(f));
}

void World::frame(float unscaledDt) {
    time_.unscaledDeltaTime = unscaledDt;
    // At a scale of 0.5 a frame of 0.02 s moves the game by 0.01 s; at 0 game time stands still
    // while unscaledTime and frameCount go on.
    time_.deltaTime = unscaledDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDt;
    ++time_.frameCount;
    trace_.setClock(time_.frameCount, time_.time);

    // 1. input, outside callbacks, starts of what became active since the last frame
    input_.beginFrame();
    // A function that posts another adds to posted_, not to the list being walked, so the new one
    // runs next frame and can't keep this loop going.
    postedNow_.swap(posted_);
    for (auto& f : postedNow_) f();
    postedNow_.clear();
    runPendingStarts();
    sceneAwaitingStart_ = false;
    // 2. physics
    physics_->advance(time_.deltaTime);
    // 3. pointer events
    dispatchPointers();
    // 4. start, update
    runPendingStarts();
    // A snapshot, so update may add objects without disturbing the loop; those join next frame.
    // The flags are tested again below because an earlier update may have destroyed or disabled a
    // later component, whose memory lasts until removeDestroyed.
    collectComponents();
    for (Component* c : frameComponents_)
        if (c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) c->update();
    // 5. sequences
    scheduler_->resumeDue();
    // 6. clips
    for (Animation* a : frameAnimations_)
        if (!a->object().destroyed() && a->isActiveAndEnabled()) a->advance(time_.deltaTime);
    // 7. removal and scene change
    removeDestroyed();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before loading, so a loadScene call made while the scene loads is kept for the
        // next frame.
        pendingScene_ = -1;
        loadSceneNow(index);
    }
}

void World::collectComponents() {
    frameComponents_.clear();
    frameAnimations_.clear();
    auto visit = [&](auto& self, Object& o) -> void {
        if (o.destroyed_ || !o.active_) return;
        for (auto& c : o.components_) {
            if (!c->enabled_) continue;
            frameComponents_.push_back(c.get());
            // The cast relies on kind() being Animation only for that class.
            if (c->kind() == Component::Kind::Animation)
                frameAnimations_.push_back(static_cast<Animation*>(c.get()));
        }
        for (Object* c : o.children_) self(self, *c);
    };
    for (Object* r : roots_) visit(visit, *r);
}

void World::removeDestroyed() {
    if (destroyQueue_.empty()) {
        // Even with nothing to remove, sequences that stopped or lost their owner still have to be
        // cleared away.
        scheduler_->collect();
        return;
    }
    // Each tree hears onDisable/onDestroy in the order it always did; the lists it leaves are
    // swept once at the end, so unloading a scene is linear in its size.
    std::vector<char>& gone = goneMarks_;
    gone.assign(slots_.size(), 0);
    // A callback may create objects in slots beyond the marks, hence the bounds test.
    auto isGone = [&](const Object* o) { return o->slot_ < gone.size() && gone[o->slot_]; };
    std::vector<Object*> trees;  // each tree's objects, parents first, one tree after another
    std::vector<std::size_t> treeStarts;
    // Runs until the queue is empty, so objects that onDisable or onDestroy destroy are removed in
    // this same call.
    while (!destroyQueue_.empty()) {
        Doomed d = destroyQueue_.back();
        destroyQueue_.pop_back();
        Slot& slot = slots_[d.slot];
        if (slot.generation != d.generation || !slot.object) continue;
        Object* root = slot.object.get();
        // If a child was destroyed and then its parent, both are queued; the parent is taken
        // first, from the back, and brings the child along.
        if (isGone(root)) continue;  // gone with its parent
        std::size_t start = trees.size();
        treeStarts.push_back(start);
        auto gather = [&](auto& self, Object& o) -> void {
            trees.push_back(&o);
            if (o.slot_ >= gone.size()) gone.resize(o.slot_ + 1, 0);
            gone[o.slot_] = 1;
            for (Object* c : o.children_) self(self, *c);
        };
        // The whole tree is listed before any callback runs.
        gather(gather, *root);
        for (std::size_t i = start; i < trees.size(); ++i) {
            for (auto& c : trees[i]->components_) {
                // Stops the component's sequences before its last callbacks run.
                scheduler_->stopOwnedBy(*c);
                if (c->enabledNotified_) {
                    c->enabledNotified_ = false;
                    c->onDisable();
                }
                // Only components that had their awake get an onDestroy.
                if (c->awoken_) c->onDestroy();
            }
        }
    }
    // Must come before the objects are freed, as pendingStart_ holds plain pointers to their
    // components.
    std::erase_if(pendingStart_, [&](Component* c) { return isGone(c->object_); });
    // Where the trees hung: each list is swept once.
    bool fromRoots = false;
    std::vector<Object*> parents;
    for (std::size_t start : treeStarts) {
        // Parents are read while all the trees are still allocated.
        Object* parent = trees[start]->parent_;
        if (!parent)
            fromRoots = true;
        else if (!isGone(parent))
            parents.push_back(parent);
    }
    // Sorting brings equal parents together for unique, so ten children removed from one parent
    // cost one sweep of its list.
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    if (fromRoots) std::erase_if(roots_, isGone);
    for (Object* p : parents) std::erase_if(p->children_, isGone);
    // An end mark, so that each tree runs from its own start to the next one.
    treeStarts.push_back(trees.size());
    for (std::size_t t = 0; t + 1 < treeStarts.size(); ++t) {
        // Counts down, so children are freed before their parents: with starts 0 and 3, the order
        // is 2, 1, 0.
        for (std::size_t i = treeStarts[t + 1]; i-- > treeStarts[t];) {
            Slot& s = slots_[trees[i]->slot_];
            // Makes every reference to the old object fail in objectAt before the slot is reused.
            ++s.generation;
            freeSlots_.push_back(trees[i]->slot_);
            s.object.reset();
        }
    }
    scheduler_->collect();
}

// --- scenes ---

void World::loadScene(int index) {
    // Only noted here, since loading frees objects whose callbacks may be running. The last call
    // in a frame wins.
    pendingScene_ = index;
}

void World::unloadScene() {
    for (Object* r : std::vector<Object*>(roots_))
        if (!r->persistent_) destroy(r);
    removeDestroyed();
    // Presses and focus may refer to objects that have just gone.
    presses_.clear();
    focused_ = {};
}

// A bad index is logged and leaves the current scene untouched. Loading errors are logged too,
// whatever the result.
bool World::loadSceneNow(int index) {
    if (index < 0 || index >= static_cast<int>(sceneFiles_.size())) {
        log("scene " + std::to_string(index) + " is not in the scene list (" +
            std::to_string(sceneFiles_.size()) + " scenes)");
        return false;
    }
    unloadScene();
    camera_ = Camera{};
    sceneIndex_ = index;
    trace_.emit("scene", {{"index", index}});
    std::vector<std::string> errors;
    bool ok = SceneLoader(*this).loadScene(sceneFiles_[index], &errors);
    // Stays set until frame has run the pending starts.
    sceneAwaitingStart_ = true;
    for (auto& e : errors) log(e);
    return ok;
}

// --- focus ---

InputField* World::focusedField() const {
    Object* o = focused_.get();
    return o ? o->get<InputField>() : nullptr;
}

void World::setFocusedField(InputField* field) {
    // Read before focused_ changes. The callbacks run after the change, so they see the new focus;
    // setting the same field again calls none.
    InputField* old = focusedField();
    focused_ = field ? ObjectRef(&field->object()) : ObjectRef();
    if (old && old != field) {
        for (auto& b : old->onEndEdit) b.invoke();
    }
}

void World::forceLayoutUpdate() {}

}  // namespace eng
