#pragma once
// Level 32's coin: it follows one finger; released over the jar it drops in and counts once,
// released elsewhere it glides back home after a short pause.
#include <string>

#include "levels/LevelScript.h"
#include "levels/mechanics/FollowDrag.h"
#include "levels/mechanics/ReturnHome.h"

namespace trickery {

class Level28Drag : public LevelScript {
  public:
    static constexpr float kFollowRate = 20;
    static constexpr double kVanish = 0.25;  ///< "CoinAnim" runs this long before the coin goes

    float startPosX = 0, startPosY = 0;  ///< home, local
    std::string sprt;                    ///< the picture of a coin going into the jar
    bool isTouch = false;

    const mechanics::ReturnHome& home() const { return home_; }

    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    bool handlesPointer() const override { return true; }
    void onTriggerEnter(eng::Collider& other) override { jar(other); }
    void onTriggerStay(eng::Collider& other) override { jar(other); }

  private:
    void jar(eng::Collider& other);
    eng::Task vanish();
    mechanics::ReturnHome home_;
    mechanics::FollowDrag drag_{{.source = mechanics::FollowDragConfig::Source::TouchOnly,
                                 .singleTouch = true,
                                 .k = kFollowRate}};
};

}  // namespace trickery
