#pragma once
// Follows one finger up and down the vertical line x = 0 (world), only while the finger lies
// strictly inside the band (`valueYdown`, `valueYup`) in world units.
#include "engine/component.h"
#include "engine/input.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level43Drag : public eng::Component {
  public:
    static constexpr float kRate = 20;

    float valueYup = 0;
    float valueYdown = 0;
    bool isTouch = false;

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FollowDrag drag_{{.source = mechanics::FollowDragConfig::Source::TouchOnly,
                                 .singleTouch = true,
                                 .target = mechanics::FollowDragConfig::Target::FixedXFingerY,
                                 .fixedX = 0,
                                 .k = kRate}};
};

}  // namespace trickery
