#pragma once
// A piece pulled straight down off what holds it (a boot off the cat's leg): it follows the
// finger's height only while the finger is low on the screen, and the level is won as soon as
// any of its contacts ends.
#include "levels/LevelScript.h"
#include "levels/mechanics/FollowDrag.h"

namespace trickery {

class Level21 : public LevelScript {
  public:
    /// The finger's world y must stay below this for the piece to follow.
    static constexpr float kBandTop = -1.5f;
    static constexpr float kRate = 20;

    bool isTouch = false;

    Level21();

    WinForm winForm() override { return WinForm::standard(0.3, 1.5); }
    void start() override { isTouch = false; }
    void update() override { drag_.update(world(), object(), isTouch); }
    void onPointerDown(const eng::PointerEvent&) override { isTouch = true; }
    void onPointerUp(const eng::PointerEvent&) override { isTouch = false; }
    bool handlesPointer() const override { return true; }
    void onTriggerExit(eng::Collider&) override { Win(); }

  private:
    mechanics::FollowDrag drag_;
};

}  // namespace trickery
