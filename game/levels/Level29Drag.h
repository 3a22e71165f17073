#pragma once
// Level 35's item in a glass: a press arms it and it follows the finger's height only, and only
// while the finger is above valueY (so it cannot be pushed through the glass's floor).
#include "engine/component.h"
#include "engine/input.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level29Drag : public eng::Component {
  public:
    static constexpr float kRate = 20;

    bool isTouch = false;
    float valueY = 0;  ///< world y the finger must be above
    eng::Vec2 vec;     ///< the last target point

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FollowDrag drag_{{.source = mechanics::FollowDragConfig::Source::TouchOnly,
                                 .singleTouch = true,
                                 .target = mechanics::FollowDragConfig::Target::OwnXFingerY,
                                 .k = kRate}};
};

}  // namespace trickery
