#pragma once
// Level 30's snail: a finger held on it for 2 s hides it in its shell (`Uli`). Lifting the
// finger, or pressing again, starts the 2 s over.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HoldTimer.h"

namespace trickery {

class Level12 : public LevelScript {
  public:
    static constexpr float kHold = 2;

    eng::ObjectRef Uli;  // the snail gone into its shell
    float Value = kHold;
    bool ValBool = false;

    void Down();
    void Up();

    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { Down(); }
    void onPointerUp(const eng::PointerEvent&) override { Up(); }
    bool handlesPointer() const override { return true; }

  private:
    void hide();
    mechanics::HoldTimer timer_{kHold, mechanics::HoldTimer::Restart::PressAndRelease};
};

}  // namespace trickery
