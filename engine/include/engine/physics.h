#pragma once
// Trigger colliders on Box2D. Every collider is a sensor on a dynamic body with gravity off and
// sleeping disabled: Box2D makes no contact between two non-dynamic bodies and stops updating
// sleeping ones, and all our pieces are moved by their transforms.
//
// Each fixed step (0.02 s of scaled time): bodies follow their objects' transforms (shapes are
// rebuilt when the world scale changes), colliders that were switched off, deactivated or
// destroyed leave the world (ending their contacts), the world steps, and then begin / stay /
// exit calls go to the enabled components of both objects. Stay is reported on every step while
// two colliders overlap, including the step on which they began.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace eng {

class Collider : public Component {
  public:
    Vec2 offset;  ///< local units
    /// Colliders are always triggers here; the flag is kept for scene data that states it.
    bool isTrigger = true;

    bool compareTag(std::string_view tag) const { return object().tag == tag; }
    /// True when the world point lies inside this collider as its object stands now; false
    /// while it is switched off or its object inactive or destroyed.
    bool overlapPoint(Vec2 world) const;

    void awake() override;
    void onDestroy() override;

    /// Outline of the shape in the object's local space (box corners, circle centre+radius...)
    /// used by the physics world to build fixtures.
    enum class Shape { Box, Circle, Polygon };
    virtual Shape shape() const = 0;
};

class BoxCollider : public Collider {
  public:
    Vec2 size{100, 100};  ///< local units
    Shape shape() const override { return Shape::Box; }
};

class CircleCollider : public Collider {
  public:
    float radius = 50;  ///< local units
    Shape shape() const override { return Shape::Circle; }
};

class PolygonCollider : public Collider {
  public:
    std::vector<Vec2> points;  ///< local units, convex, counter-clockwise, 3..8 points
    Shape shape() const override { return Shape::Polygon; }
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

class World;

class Physics {
  public:
    explicit Physics(World& world);
    ~Physics();

    /// Runs as many fixed steps as the accumulated scaled time allows (zero or more).
    void advance(float scaledDt);
    /// One fixed step with its trigger calls. Ignored when a trigger handler asks for it.
    void step();
    /// Every active collider containing the world point, with objects where they stand now
    /// (moves since the last step count; the order is unspecified).
    std::vector<Collider*> overlapPoint(Vec2 world);
    /// Closest collider hit by the ray within maxDistance (world units, whatever the length of
    /// `direction`); only colliders with `tag` when it is not empty. A collider containing the
    /// origin is hit at distance 0 with the normal against the ray. Nothing for a zero direction.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                  std::string_view tag = {});
    std::uint64_t stepCount() const;

    // Called by colliders. remove() sends the exits of the collider's contacts to the other
    // sides at once, since the collider is about to be freed.
    void add(Collider& c);
    void remove(Collider& c);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
