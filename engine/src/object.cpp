/*
 * Implements the object tree: lookup, activation, parenting, and conversion between local and
 * world space. World values are computed from the local ones by walking up the parents on each
 * call. An object is listed either among its parent's children or among the world's roots, and
 * setParent() moves it between those lists. Flips of the effective active state, and components
 * that are added or enabled, are reported to the World.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/registry.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace eng {

Object* ObjectRef::get() const {
    return world_ ? world_->objectAt(index_, generation_) : nullptr;
}

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active || destroyed_) return;
    // Taken before the flag changes, so that refreshActivation() can compare: under an inactive
    // parent the switch has no effect yet and the world is not told.
    bool was = activeInHierarchy();
    active_ = active;
    world_->trace().emit("active", {{"obj", name_}, {"value", active}});
    refreshActivation(was);
}

void Object::refreshActivation(bool wasActiveInHierarchy) {
    if (wasActiveInHierarchy != activeInHierarchy()) world_->onActiveChanged(*this);
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this) return;
    // Position and activation depend on the old parent, so both are read before it is replaced.
    Vec3 worldPos = position();
    bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : world_->roots_;
    std::erase(from, this);
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(this);
    // Just the position is kept; rotation and scale stay as local values and combine with the new
    // parent's.
    if (keepWorldPosition) setPosition(worldPos);
    refreshActivation(was);
}

Object* Object::findChild(std::string_view name) const {
    // Depth first: a child's whole subtree is searched before its next sibling, and a destroyed
    // child hides everything below it.
    for (Object* c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c;
        if (Object* d = c->findChild(name)) return d;
    }
    return nullptr;
}

Object* Object::findPath(std::string_view path) const {
    const Object* o = this;
    while (!path.empty() && o) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // findChild() searches all depths, so "a/b" also matches when other objects lie between a
        // and b. An empty path gives this object.
        o = o->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
}
void Object::setLocalRotation(float degrees) {
    localRotation_ = degrees;
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
}

Affine Object::worldMatrix() const {
    Affine local = Affine::trs(localPosition_.xy(), localRotation_, localScale_.xy());
    return parent_ ? local.then(parent_->worldMatrix()) : local;
}

Vec3 Object::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition_.xy()) : localPosition_.xy();
    return {p.x, p.y, localPosition_.z};
}

void Object::setPosition(Vec3 world) {
    // A parent at x = 10 with scale 2 turns world x = 14 into local 2. A parent collapsed to zero
    // area has an all-zero inverse, which puts the local point at (0, 0).
    Vec2 local = parent_ ? parent_->worldMatrix().inverse().apply(world.xy()) : world.xy();
    localPosition_ = {local.x, local.y, world.z};
}

bool Object::screenPointInRect(Vec2 screen) const {
    if (!rect_) return false;
    Vec2 w = world_->camera().screenToWorld(screen);
    return rect_->containsLocal(inverseTransformPoint(w));
}

Component* Object::getByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->type_ && c->type_->name == typeName) return c.get();
    return nullptr;
}

Component* Object::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    // typeid on the reference gives the derived class; a type set beforehand is kept.
    if (!c->type_) c->type_ = Registry::instance().find(typeid(*c));
    components_.push_back(std::move(component));
    world_->onComponentActivated(*c);
    return c;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        world().onComponentActivated(*this);
    } else if (enabledNotified_) {
        // A component whose flag was not set gets no onDisable(). Clearing it before the call
        // means each time it is set leads to one call at most.
        enabledNotified_ = false;
        onDisable();
    }
}

Sequence Component::startSequence(Task task) {
    return world().scheduler().start(*this, std::move(task));
}
void Component::stopAllSequences() {
    world().scheduler().stopOwnedBy(*this);
}

}  // namespace eng
