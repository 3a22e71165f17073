#pragma once
// A piece that follows a single touch while pressed (slower than `Drag`, no band).
#include "engine/component.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level10Drag : public eng::Component {
  public:
    Level10Drag();
    bool isTouch = false;

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::FollowDrag drag_;
};

}  // namespace trickery
