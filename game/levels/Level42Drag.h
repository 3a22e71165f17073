#pragma once
// Level 58, one weight: dragged with one finger. It counts on the scale (the area tagged
// "Player") from the moment it touches it, held or not, and stops counting when it leaves;
// released there, it settles at its height `PosY`.
#include "engine/input.h"
#include "engine/registry.h"
#include "levels/mechanics/FollowDrag.h"
#include "levels/mechanics/SettleOnZone.h"

namespace trickery {

class Level42Drag : public eng::Component {
  public:
    float KGgm = 0;  ///< this weight
    float PosY = 0;  ///< local height it settles at on the scale
    bool isTouch = false;

    bool isMove() const { return settle_.isMove; }
    bool isMoving() const { return settle_.isMoving; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    bool handlesPointer() const override { return true; }

  private:
    mechanics::SettleOnZone settle_{mechanics::SettleOnZone::Place::KeepX, false};
    mechanics::FollowDrag drag_{
        {.source = mechanics::FollowDragConfig::Source::TouchOnly, .singleTouch = true, .k = 20}};
};

}  // namespace trickery
