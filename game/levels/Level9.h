#pragma once
// Level 18's loudspeaker: two fingers pressed on it and spread grow it; once past the switch
// size it grows on alone and every frame starts the win, whose first step removes the monster.
#include "levels/LevelScript.h"
#include "levels/mechanics/SpreadToGrow.h"

namespace trickery {

class Level9 : public LevelScript {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 0.7f;
    static constexpr float kSwitchScale = 0.5f;
    static constexpr float kRate = 5;

    eng::ObjectRef X;  ///< the monster, removed by the win
    float sensitivity = 0;

    void PressDown() { spread_.count.PressDown(); }
    void Pressup() { spread_.count.Pressup(); }
    int value() const { return spread_.count.value; }

    // Started again on every frame past the switch; removing X a second time does nothing.
    WinForm winForm() override {
        return WinForm::standard(0.3, 1.5).atFirst([this] { destroyObject(X); });
    }
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { Pressup(); }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::SpreadToGrow spread_{kSpread, kFullScale, kRate, kSwitchScale};
};

}  // namespace trickery
