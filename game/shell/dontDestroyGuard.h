#pragma once
// The class `dontDestroy`; the file name differs from DontDestroy.h by more than letter case,
// so the two never collide on a case-insensitive file system.
// The background music object: survives scene loads, removes a later copy of itself, and ramps
// its audio source's priority up over the first frames.
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class dontDestroy : public eng::Component {
  public:
    bool IsValume = false;
    int Valume = 0;
    eng::ComponentRef<eng::AudioSource> audioData;

    void awake() override;
    void start() override;
    void update() override;

    static constexpr int kStep = 3;
    static constexpr int kTop = 100;
};

}  // namespace trickery
