#pragma once
// Level 1, one midge: flies about the playfield on a heading that changes every half second and
// turns at the walls (objects tagged "Finish"); a press catches it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace trickery {

class Level13Helper;

class Level13 : public eng::Component {
  public:
    static constexpr double kHeadingEvery = 0.5;
    static constexpr float kWanderEvery = 0.4f;
    static constexpr float kRayLength = 1.5f;  // world units
    static constexpr float kPull = 0.3f;       // glide rate toward the wander point

    eng::ComponentRef<Level13Helper> lvl;
    eng::ObjectRef Poof;  // optional puff left where the midge was caught
    float speed = 1.2f;   // world units per second at a full heading
    float margin = 80;    // logical px kept between the midge's centre and the playfield edge

    float value = 0;   // heading x, -1..1
    float valueY = 0;  // heading y, -1..1
    float Val = kWanderEvery;
    eng::Vec2 vec;  // wander point, world units

    void PressDown();

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }

    /// The flight box in world units: the playfield (screen y 420 to 1640) less the margin.
    eng::Vec2 boxMin() const;
    eng::Vec2 boxMax() const;

  private:
    bool caught_ = false;
    eng::Task heading();
    eng::Task removeNextFrame();
    void drawHeading();
    void turnAtWalls();
    void fly(float dt);
    eng::Vec2 wanderTarget(eng::Vec2 lo, eng::Vec2 hi) const;
};

}  // namespace trickery
