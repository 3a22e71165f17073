#pragma once
// Level 11's bottle: two fingers pressed on it and spread grow it toward full size; once past
// the switch size it finishes growing alone, and at full size the ship may go in.
#include "engine/component.h"
#include "levels/mechanics/SpreadToGrow.h"

namespace trickery {

class Level6 : public eng::Component {
  public:
    static constexpr float kSpread = 200;
    static constexpr float kFullScale = 0.3f;
    static constexpr float kSwitchScale = 0.2f;
    static constexpr float kRate = 10;
    static constexpr float kFullEpsilon = 0.00001f;

    float sensitivity = 0;

    void PressDown() { spread_.count.PressDown(); }
    void Pressup() { spread_.count.Pressup(); }
    /// Full size at once.
    void cds();
    int value() const { return spread_.count.value; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { Pressup(); }
    bool handlesPointer() const override { return true; }

  private:
    mechanics::SpreadToGrow spread_{kSpread, kFullScale, kRate, kSwitchScale};
};

}  // namespace trickery
