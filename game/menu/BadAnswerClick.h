#pragma once
// Wrong-tap marker: a tap inside the play area that touches no puzzle object and no control
// shows a red cross where the finger lifted. Also carries the interstitial pacing timer.
#include <vector>

#include "engine/component.h"
#include "engine/physics.h"
#include "engine/sequence.h"
#include "menu/TapClassifier.h"
#include "services/InterstitialPacer.h"

namespace trickery {

class BadAnswerClick : public eng::Component, public InterstitialPacer {
  public:
    static constexpr double kPacingSeconds = 90;
    /// Half the side of the square tested around a tap on a world collider, in logical pixels.
    static constexpr float kTolerancePixels = 15;

    eng::ObjectRef badPrefab;  ///< marker template: clip "Xanim", optionally an audio source
    eng::ObjectRef badParent;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 50;
    std::vector<eng::ComponentRef<eng::Collider>> allColliderOnScene;

    static inline bool canShowX = true;
    static inline BadAnswerClick* Instance = nullptr;
    /// The paced interstitial may show.
    bool CanShowAds = false;

    /// Shows the marker at a screen point (logical pixels, y down).
    void PlayBad(eng::Vec2 pos);
    void ResetTimer();
    bool IsInRect(const eng::Object& rectObject, eng::Vec2 screen) const;
    bool CheckColliders(eng::Vec2 screen) const;

    bool paceElapsed() const override { return CanShowAds; }
    void restartPace() override { ResetTimer(); }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void onTap(eng::Vec2 screen);
    bool hitsControl(eng::Vec2 screen) const;
    /// A panel of the frame (menu, map, notice, hint panel, ad) is open over the playfield.
    bool playfieldCovered() const;
    eng::Task markerSequence(eng::ObjectRef marker);
    eng::Task pacingWait();
    TapClassifier taps_;
    /// The touch being followed went down on a control or over a panel: whatever that control
    /// does on release (even hiding itself), the tap belongs to the interface.
    bool pressedInterface_ = false;
    eng::Sequence timer_;
};

}  // namespace trickery
