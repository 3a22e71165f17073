#pragma once
// Scene objects: a name, a tag, an active flag, a transform, an optional interface rectangle,
// components and children. Objects are created and destroyed through the World.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/object_ref.h"

namespace eng {

class Component;
class World;

/// Interface rectangle in the object's local units: size and pivot (0..1 from the bottom left).
struct RectShape {
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    /// The rectangle's corners in local space.
    Vec2 min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 max() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }
    bool containsLocal(Vec2 p) const {
        Vec2 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string tag;

    // --- activity ---
    bool activeSelf() const { return active_; }
    /// Active and every ancestor active.
    bool activeInHierarchy() const;
    /// Changes the object's own flag; components below are enabled/disabled as the hierarchy says.
    void setActive(bool active);
    /// Sets the own flag with no notification or trace; only while a tree is being built.
    void setActiveInitial(bool active) { active_ = active; }
    /// Destroy was called: the object is gone for lookups and handles.
    bool destroyed() const { return destroyed_; }

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Moves the object under `parent` (nullptr: a root). Keeps local values unless
    /// keepWorldPosition, in which case the world position is kept.
    void setParent(Object* parent, bool keepWorldPosition = false);
    /// First descendant (depth first, inactive ones included) with this name.
    Object* findChild(std::string_view name) const;
    /// Descendant by path "A/B/C" relative to this object.
    Object* findPath(std::string_view path) const;
    /// The index among the parent's (or scene's) children.
    int siblingIndex() const;
    std::string path() const;  ///< "Root/Child/This", for messages

    // --- transform (local values are in the parent's units) ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  ///< degrees, counter-clockwise
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    /// Parent-to-world map times the local map.
    Affine worldMatrix() const;
    Vec3 position() const;  ///< world position (z is the local z of the object)
    void setPosition(Vec3 world);
    Vec2 lossyScale() const { return worldMatrix().scale(); }
    float rotation() const { return worldMatrix().rotationDegrees(); }
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

    // --- interface rectangle ---
    const std::optional<RectShape>& rect() const { return rect_; }
    void setRect(std::optional<RectShape> rect) { rect_ = rect; }
    /// True when the screen point (logical pixels, y down) lies inside the rectangle.
    bool screenPointInRect(Vec2 screen) const;

    // --- components ---
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// First component also searching inactive descendants (depth first).
    template <class T>
    T* getInChildren() const;
    /// The component whose registered type name is `typeName`.
    Component* getByTypeName(std::string_view typeName) const;
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    ObjectRef ref() { return ObjectRef(this); }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

  private:
    friend class World;
    friend class ObjectRef;
    Object(World& world, std::string name);
    void refreshActivation(bool wasActiveInHierarchy);

    World* world_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::optional<RectShape> rect_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
T* Object::getInChildren() const {
    if (T* t = get<T>()) return t;
    for (Object* c : children_)
        if (T* t = c->getInChildren<T>()) return t;
    return nullptr;
}

inline ObjectRef::ObjectRef(Object* object)
    : world_(object ? object->world_ : nullptr),
      index_(object ? object->slot_ : 0),
      generation_(object ? object->generation_ : 0) {}

}  // namespace eng
