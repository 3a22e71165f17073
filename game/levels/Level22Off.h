#pragma once
// Level 10's light switch: every click turns the room's light off or on and recolours the room.
// A toy that lay in the lamp's light (`isFinish`) when the light went off glows in the dark.
//
// Tints above 1 (the "255" of the room's white) stand for an over-range white: they are stored
// as they are, so the car's test for white reads 255, and drawn as white.
#include "engine/math.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level22Off : public LevelScript {
  public:
    /// The toy carrying Level22 lies in the lamp's light.
    static inline bool isFinish = false;

    static constexpr eng::Color kOverWhite{255, 255, 255, 1};
    static constexpr eng::Color kDarkRoom{0.57f, 0.56f, 0.87f, 1};
    static constexpr eng::Color kDarkSwitch{0.15f, 0.11f, 0.56f, 1};
    static constexpr eng::Color kDarkItem{0.1507632f, 0.1137255f, 0.5686275f, 1};
    static constexpr eng::Color kPinkCar{0.9339623f, 0.5594963f, 0.93f, 1};

    eng::ObjectRef car, clon, ball, lustra, door;
    bool isOff = true;  ///< the light is on: the next click turns it off

    /// Toggles the light; bound to the click on the switch.
    void Click();

    WinForm winForm() override { return WinForm::panel(2.0); }
    void start() override;
    void onPointerClick(const eng::PointerEvent&) override { Click(); }
    bool handlesPointer() const override { return true; }

    /// The tint of the object's picture; nothing when it has none.
    static void tint(const eng::ObjectRef& ref, eng::Color c);

  private:
    void lightOff();
    void lightOn();
    void glow();
    void tintItems(eng::Color carColour, eng::Color others);
};

}  // namespace trickery
