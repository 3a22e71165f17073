#pragma once
// The right thing to tap: a click on it shows the success marker and starts the win. No latch:
// later clicks start the same sequence again, which changes nothing the player sees.
#include "engine/input.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level33 : public LevelScript {
  public:
    WinForm winForm() override { return WinForm::panel(1.5); }

    void onPointerClick(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
