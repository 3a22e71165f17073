#pragma once
// Level 51's nest: a finger held on it warms the eggs. The time held adds up over any number of
// presses; after 2 s in total the chicks hatch (`GM2`).
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/HoldTimer.h"

namespace trickery {

class Level37 : public LevelScript {
  public:
    static constexpr float kHold = 2;

    eng::ObjectRef GM2;  ///< the hatched chicks
    float val = kHold;   ///< hold time left
    bool isValue = false;

    WinForm winForm() override {
        return WinForm::standard(0.3, 2.0).atFirst([this] { playLevelSound(); });
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }

  private:
    mechanics::HoldTimer timer_{kHold, mechanics::HoldTimer::Restart::Never};
};

}  // namespace trickery
