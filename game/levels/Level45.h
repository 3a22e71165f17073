#pragma once
// The right thing to tap: a click on it shows the success marker and starts the win, whose last
// step also hides `TextWin`. No latch, like Level33.
#include "engine/input.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level45 : public LevelScript {
  public:
    eng::ObjectRef TextWin;  ///< hidden with the in-level panel

    WinForm winForm() override {
        return WinForm::panel(2.0).atLast([this] { show(TextWin, false); });
    }

    void onPointerClick(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
