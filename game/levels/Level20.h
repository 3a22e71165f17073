#pragma once
// A one-finger stretch in any direction: a slide of more than 200 px from where the finger was
// first seen wins, and plays the object's own clip with its helper's clip on `GM2`. Fires once.
#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level20 : public mechanics::CountsPresses<LevelScript> {
  public:
    static constexpr float kSlide = 200;
    static constexpr const char* kClip = "20Anim";
    static constexpr const char* kHelperClip = "20HelperAnim";

    eng::ObjectRef GM2;  ///< the second animated object
    bool isFinish = false;
    float sensitivity = 0;

    WinForm winForm() override { return WinForm::marker(2.0); }
    void start() override;
    void update() override;

  private:
    mechanics::StretchGesture stretch_{mechanics::StretchAxis::Plane, kSlide};
};

}  // namespace trickery
