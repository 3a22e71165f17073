#pragma once
// Level 4: a second finger placed on the object and spread apart puts its replacement GM in
// its place and wins.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/PinchGesture.h"
#include "levels/mechanics/SecondTouchArming.h"

namespace trickery {

class Level : public LevelScript {
  public:
    static constexpr float kSpread = 100;

    eng::ObjectRef GM;  // the replacement, hidden until the spread succeeds

    WinForm winForm() override { return WinForm::marker(2.0).wiredPanel(); }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }

    bool armed() const { return arming_.Istouch; }
    float sensitivity() const { return pinch_.measure.sensitivity; }

  private:
    void replace();
    mechanics::SecondTouchArming arming_;
    mechanics::PinchGesture pinch_{mechanics::PinchTest::Spread, kSpread};
};

}  // namespace trickery
