#pragma once
// Level 59, one item: dragged with one finger; touching the stretched tape it counts once,
// loses its collider and settles into its column (`target`, 1 to 5) on the tape.
#include "engine/input.h"
#include "engine/registry.h"
#include "levels/mechanics/ColumnSettle.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level36Helper : public eng::Component {
  public:
    int target = 1;  ///< the item's column on the tape
    bool isTouch = false;

    bool isMove() const { return settle_.isMove; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    void onTriggerStay(eng::Collider& other) override;
    bool handlesPointer() const override { return true; }

  private:
    mechanics::ColumnSettle settle_;
    mechanics::FollowDrag drag_{
        {.source = mechanics::FollowDragConfig::Source::TouchOnly, .singleTouch = true, .k = 20}};
};

}  // namespace trickery
