#pragma once
// Held for a tenth of a second, winter gives way to summer: the winter picture over the summer
// one is hidden by the win. Every release starts the tenth of a second over; a press does not.
#include "levels/LevelScript.h"
#include "levels/mechanics/HoldTimer.h"

namespace trickery {

class Level16 : public LevelScript {
  public:
    static constexpr float kHold = 0.1f;

    eng::ObjectRef WinterGm;  ///< hidden by the win
    eng::ObjectRef SummerGM;  ///< shows once the winter picture is gone
    float value = kHold;      ///< time left
    bool isValue = false;     ///< held

    WinForm winForm() override {
        return WinForm::standard(0.3, 2.0).atFirst([this] { show(WinterGm, false); });
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }

  private:
    void mirror();
    mechanics::HoldTimer timer_{kHold, mechanics::HoldTimer::Restart::Release};
};

}  // namespace trickery
