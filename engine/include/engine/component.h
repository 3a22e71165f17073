#pragma once
// Components hold behaviour. The engine calls these hooks, in this order, on the frame loop:
//
//   awake()          once, when the component first belongs to an active hierarchy (at scene
//                    load, when added to an active object, or when an inactive object is first
//                    activated). Fields from the scene file are already set; other objects exist.
//   onEnable()       each time the component becomes enabled and active in the hierarchy
//                    (right after awake the first time).
//   start()          once, before the component's first update and before the first physics
//                    step after it became active (frame steps 1 and 4).
//   update()         every frame while the component is enabled and its object active.
//   onPointerDown / onPointerUp / onPointerClick
//                    a touch pressed / released / clicked this object (frame step 3). The
//                    release goes to the object that got the press, wherever the finger lifts.
//   onTriggerEnter / onTriggerStay / onTriggerExit
//                    a collider of this object began / goes on / stopped overlapping another
//                    (after each fixed physics step; stay on every step while they overlap).
//   onDisable()      the component or its object stops being active and enabled.
//   onDestroy()      the object is removed at the end of the frame in which it was destroyed,
//                    or its scene is unloaded. Sequences the component owns are already stopped.
//
// Components of inactive objects or disabled components get no update, pointer or trigger calls.
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace eng {

class Collider;
class ComponentType;
struct PointerEvent;

class Component {
  public:
    Component() = default;
    Component(const Component&) = default;  // copies of objects copy their components
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// True when this component reacts to pointer events; an interface element without any such
    /// component passes its press on to its parent.
    virtual bool handlesPointer() const { return false; }

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an active object.
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool started() const { return started_; }
    /// What the frame loop needs to know about a component without a dynamic cast.
    enum class Kind : unsigned char { Behaviour, Sprite, Image, Text, Animation };
    Kind kind() const { return kind_; }
    /// The registered type (name, fields, operations); nullptr for an unregistered class.
    const ComponentType* type() const { return type_; }

    /// Starts a timed sequence owned by this component. It runs at once up to its first wait.
    /// It stops when it finishes, when stopped through the returned handle, or when this
    /// component's object is destroyed.
    Sequence startSequence(Task task);
    /// Stops every sequence this component owns.
    void stopAllSequences();

  protected:
    explicit Component(Kind kind) : kind_(kind) {}

  private:
    friend class Object;
    friend class World;
    Kind kind_ = Kind::Behaviour;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable sent without a matching onDisable
    bool startQueued_ = false;
};

template <class T>
ComponentRef<T>::ComponentRef(T* component)
    : object_(component ? ObjectRef(&component->object()) : ObjectRef()), component_(component) {}

}  // namespace eng
