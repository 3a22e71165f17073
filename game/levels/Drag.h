#pragma once
// The generic draggable piece: follows one finger while pressed, only while the finger's world
// y lies between -2.8 and 3; a second finger freezes it.
#include "engine/component.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Drag : public eng::Component {
  public:
    Drag();
    bool isTouch = false;

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  private:
    float valueYup = 3;
    float valueYdown = -2.8f;
    mechanics::FollowDrag drag_;
};

}  // namespace trickery
