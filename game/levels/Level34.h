#pragma once
// Level 34's jump: a tap makes the snail (`Uli`) jump. From the lowest step it lands safely and
// the level is won; from anywhere higher it tumbles down ("DeadUli") and the phone buzzes as it
// lands, as often as the player tries.
#include "engine/input.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level34 : public LevelScript {
  public:
    static constexpr double kBuzzAfter = 0.6;

    static inline bool isFinish = false;  ///< the snail stands on the lowest step
    bool isNope = false;                  ///< the jump has been made
    eng::ObjectRef Uli;                   ///< the snail, with the clips "WinUli" and "DeadUli"

    /// The jump. Clicks on the object itself call it; the scene may bind it elsewhere too.
    void Click();

    WinForm winForm() override { return WinForm::panel(3.5); }
    void start() override;
    void onPointerClick(const eng::PointerEvent&) override { Click(); }
    bool handlesPointer() const override { return true; }

  private:
    void play(const char* clip);
    eng::Task buzzAfterFall();
};

}  // namespace trickery
