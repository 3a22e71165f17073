#pragma once
// A door slid sideways with one finger: past 200 px it plays "Level44Anim" and shows `Gm2`.
// Nothing here starts the win: the scene starts it when "Level44Anim" ends.
#include "levels/LevelScript.h"
#include "levels/mechanics/FingerCount.h"
#include "levels/mechanics/StretchGesture.h"

namespace trickery {

class Level44 : public LevelScript {
  public:
    static constexpr float kSlide = 200;

    eng::ObjectRef Gm2;  ///< shown when the slide succeeds
    bool isFinish = false;
    float sensitivity = 0;

    // 0.4 s; the own picture goes and the panel is looked up; 0.3 s; marker; 2 s; win panel.
    WinForm winForm() override {
        return WinForm::level44([this] { hideOwnPicture(); });
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override { count_.PressDown(); }
    void onPointerUp(const eng::PointerEvent&) override { count_.Pressup(); }
    bool handlesPointer() const override { return true; }
    int value() const { return count_.value; }

  private:
    void hideOwnPicture();
    mechanics::FingerCount count_;
    mechanics::StretchGesture slide_{mechanics::StretchAxis::X, kSlide};
};

}  // namespace trickery
