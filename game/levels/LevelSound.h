#pragma once
// A sound a scene plays on a tap that no level script owns (a chest lid, a wand), under the
// level sound rule: only while "Sound" reads 0.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"

namespace trickery {

class LevelSound : public eng::Component {
  public:
    eng::ComponentRef<eng::AudioSource> aus;
    std::string auc;

    /// A one-shot of auc on aus when sound is on.
    void Play();
};

}  // namespace trickery
