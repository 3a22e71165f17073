#pragma once
// A door slid sideways with one finger: past 200 px it plays "Level44Anim" and shows `Gm2`.
// Nothing here starts the win: the scene starts it when "Level44Anim" ends. A tap on the shut
// door rattles it (`tapClip`) and plays the level sound, so a tap has an answer too.
#include <string>

#include "levels/LevelScript.h"
#include "levels/mechanics/CountsFingers.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level44 : public mechanics::CountsFingers<LevelScript> {
  public:
    static constexpr float kSlide = 200;

    eng::ObjectRef Gm2;   ///< shown when the slide succeeds
    std::string tapClip;  ///< played by a tap on the shut door ("" none)
    bool isFinish = false;
    float sensitivity = 0;

    // 0.4 s; the own picture goes and the panel is looked up; 0.3 s; marker; 2 s; win panel.
    WinForm winForm() override {
        return WinForm::level44([this] { hideOwnPicture(); });
    }
    void start() override;
    void update() override;
    void onPointerClick(const eng::PointerEvent&) override;

  private:
    void hideOwnPicture();
    mechanics::StretchGesture slide_{mechanics::StretchAxis::X, kSlide};
};

}  // namespace trickery
