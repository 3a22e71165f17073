#pragma once
// Handles to objects and components that know when their target is gone. Keep these, not raw
// pointers, in anything that lives across frames (fields, sequences, callbacks).
#include <cstdint>

namespace eng {

class Object;
class World;

class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object);
    /// The object, or nullptr when empty or when the object was destroyed (even before the end
    /// of the frame in which it was destroyed).
    Object* get() const;
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return world_ == nullptr; }
    friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

  private:
    World* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// A component of a live object. T is the component class.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component);  // NOLINT(google-explicit-constructor): reads like a pointer
    T* get() const { return object_.get() ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    Object* object() const { return object_.get(); }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace eng
