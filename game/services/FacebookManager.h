#pragma once
// The social service: a local sink that finishes initialising a set time (0.5 s) after it
// starts; its events before then are dropped. Its hide-game callback drives the time scale.
#include "engine/component.h"
#include "engine/sequence.h"

namespace trickery {

class FacebookManager : public eng::Component {
  public:
    static inline bool initialized = false;

    void awake() override;
    void InitCallback();
    /// The hide-game callback: the game runs while it is shown and stands still otherwise.
    static void OnHideUnity(eng::World& world, bool isGameShown);

    static void SendStartLevel(eng::World& world, int lvl);
    static void SendEndLevel(eng::World& world, int lvl);
    static void SendUseTip(eng::World& world, int lvl);
    /// The intro's probe event.
    static void FbEventNull(eng::World& world);
    /// Back to a fresh process (tests).
    static void reset();

  private:
    static inline bool initStarted_ = false;
    eng::Task initialise(double delay);
};

}  // namespace trickery
