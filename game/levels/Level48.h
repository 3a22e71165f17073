#pragma once
// One of four pieces: dragged with one finger; released on an area tagged "Player", it settles
// onto its place (`PosX`, `PosY`) and counts one drop in Level48Helper. Picked up and dropped
// there again, it counts again.
#include "engine/input.h"
#include "engine/registry.h"
#include "levels/mechanics/FollowDrag.h"
#include "levels/mechanics/SettleOnZone.h"

namespace trickery {

class Level48 : public eng::Component {
  public:
    float PosX = 0, PosY = 0;  ///< local place it settles at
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
    // A continuing contact settles a drop once, so it is counted once.
    mechanics::SettleOnZone settle_{mechanics::SettleOnZone::Place::Fixed, true};
    mechanics::FollowDrag drag_{
        {.source = mechanics::FollowDragConfig::Source::TouchOnly, .singleTouch = true, .k = 20}};
};

}  // namespace trickery
