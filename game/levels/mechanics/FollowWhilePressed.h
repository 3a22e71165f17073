#pragma once
// A follow-finger member: a press on the piece arms its drag, the release disarms it, and
// every frame the drag takes one step under the member's own rule.
#include "engine/component.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery::mechanics {

class FollowWhilePressed : public eng::Component {
  public:
    bool isTouch = false;

    void update() override { drag_.update(world(), object(), isTouch); }
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }

  protected:
    explicit FollowWhilePressed(FollowDragConfig rule) : drag_(rule) {}

  private:
    FollowDrag drag_;
};

}  // namespace trickery::mechanics
