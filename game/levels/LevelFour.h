#pragma once
// A piece that follows the finger (or the mouse) while pressed, with no band and no guard
// against a second finger.
#include "engine/component.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class LevelFour : public eng::Component {
  public:
    LevelFour();
    bool isTouch = false;

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FollowDrag drag_;
};

}  // namespace trickery
