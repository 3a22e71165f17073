#pragma once
// The first chest of the two-chest level: it takes `Value` - 1 items; full, it can be dragged
// off the second chest, which then takes the rest. Neither chest wins anything itself.
#include "engine/input.h"
#include "engine/physics.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class FourHelper : public LevelScript {
  public:
    static constexpr double kRemoveAfter = 1;
    static constexpr int kMoved = 5;

    FourHelper();

    int Value = 4;  // items the first chest still takes, plus one
    bool isTouch = false;
    eng::ObjectRef chest;  // the second chest

    void OnUp() { isTouch = false; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    // The release the scene would bind to OnUp.
    void onPointerUp(const eng::PointerEvent&) override { OnUp(); }
    bool handlesPointer() const override { return true; }
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

  private:
    mechanics::FollowDrag drag_;
};

}  // namespace trickery
