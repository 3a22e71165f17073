#pragma once
// Open, transform, hook: OpenButton swaps the closed pictures for the open ones, PlusValue runs
// a 1.5 s transformation, and ClickHook wins once a transformation has completed. While one runs
// the hook is not ready, so a press then is ignored. The level sound goes with every swing.
#include "engine/animation.h"
#include "levels/LevelScript.h"

namespace trickery {

class Level53 : public LevelScript {
  public:
    static constexpr const char* kHookClip = "anim53-1";
    static constexpr const char* kSuccessClip = "anim53-2";
    static constexpr const char* kTransformState = "anim53-3";
    static constexpr double kTransformTime = 1.5;
    static constexpr double kMarkerWait = 1.0;
    static constexpr double kPanelWait = 1.5;

    eng::ObjectRef g1, g2, b1, b2;  ///< swapped by OpenButton
    eng::ObjectRef ob1, ob2;        ///< swapped at the end of the transformation
    eng::ObjectRef bg;              ///< overlay, hidden by the win
    eng::ComponentRef<eng::Animation> anim, anim2;
    eng::ComponentRef<eng::Animator> anim3;
    int value = 0;  ///< completed transformations
    bool b = true;  ///< the hook is ready
    int val = 0;    ///< 1 once the hook has succeeded

    void OpenButton();
    void PlusValue();
    void ClickHook();
    /// The overlay on for a nonzero argument (scene calls pass numbers, not truth values).
    void closeimg(int on) { show(bg, on != 0); }

    WinForm winForm() override;

  private:
    eng::Task transform();
};

}  // namespace trickery
