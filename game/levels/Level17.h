#pragma once
// Level 33's boxes: a box lying still swallows a strictly smaller box it touches and grows by
// 0.05 of scale. Only boxes count as food, and a swallowed box is spent at once, even though it
// is removed only at the end of the frame and may be reported again by later physics steps.
#include "engine/component.h"
#include "engine/input.h"

namespace trickery {

class Level17 : public eng::Component {
  public:
    static constexpr float kGrowth = 0.05f;
    static constexpr float kCreatedScale = 0.02f;
    static constexpr float kRate = 5;

    bool isValue = false;  ///< pressed: a held box swallows nothing
    float valueXscale = kGrowth;
    float Scaleint = kCreatedScale;  ///< the scale the box glides to after a swallow
    bool isScale = false;

    /// Swallowed by another box; destruction is pending.
    bool absorbed() const { return absorbed_; }

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isValue = true; }
    void onPointerUp(const eng::PointerEvent&) override { isValue = false; }
    bool handlesPointer() const override { return true; }
    void onTriggerStay(eng::Collider& other) override;

  private:
    bool absorbed_ = false;
};

}  // namespace trickery
