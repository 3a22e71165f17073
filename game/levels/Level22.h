#pragma once
// Level 10's toy car: it tells the switch whether it lies in the lamp's light ("Finish"), and a
// click on it while it glows white wins.
#include "levels/LevelScript.h"

namespace trickery {

class Level22 : public LevelScript {
  public:
    /// How close each channel must be to the glowing white.
    static constexpr float kWhiteEpsilon = 0.00001f;

    /// Whether the car's picture shows the glowing white (alpha 1).
    bool glows() const;

    WinForm winForm() override { return WinForm::level22(); }
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void onPointerClick(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }
};

}  // namespace trickery
