#pragma once
// Spawns the tap effect for every tap inside its rectangle, on puzzle objects too.
#include "engine/component.h"
#include "menu/TapClassifier.h"

namespace trickery {

class TouchEffectHelper : public eng::Component {
  public:
    eng::ObjectRef clickPref;  ///< the effect template (inactive in the scene)
    eng::ObjectRef parenPref;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 50;
    static inline bool canShowXX = true;

    /// Shows the effect at a screen point (logical pixels, y down).
    void PlayAnim(eng::Vec2 pos);
    bool IsInRect(const eng::Object& rectObject, eng::Vec2 screen) const;

    void start() override;
    void update() override;

  private:
    TapClassifier taps_;
};

}  // namespace trickery
