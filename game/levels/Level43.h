#pragma once
// A one-finger slide of 200 px up or down on the object wins; the object then rests 100 units
// above `gmRos`, which shows near the end of the win.
#include "engine/input.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level43 : public LevelScript {
  public:
    static constexpr float kSlide = 200;
    static constexpr float kRestAboveRos = 100;
    static constexpr float kRate = 3;

    eng::ObjectRef gmRos;  ///< shown late in the win; fixes the resting height
    bool isMove = false;   ///< the slide succeeded
    float sensitivity = 0;

    WinForm winForm() override {
        return WinForm::level43([this] { show(gmRos); });
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { ++value_; }
    void onPointerUp(const eng::PointerEvent&) override { --value_; }
    bool handlesPointer() const override { return true; }

  private:
    int value_ = 0;  // finger count from the object's own presses
    bool isFinish_ = false;
    mechanics::StretchGesture stretch_{mechanics::StretchAxis::Y, kSlide};
};

}  // namespace trickery
