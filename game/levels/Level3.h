#pragma once
// The right thing to tap: the first press wins and switches the object's own box collider off,
// so that it takes no further presses.
#include "engine/input.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level3 : public LevelScript {
  public:
    WinForm winForm() override { return WinForm::panel(2.0); }

    void PressDown();

    void onPointerDown(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
