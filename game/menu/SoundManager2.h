#pragma once
// The interface sound player on "BaseManagers". Holds no mute state: "Sound" is read each time.
#include <string>

#include "engine/audio.h"
#include "engine/component.h"

namespace trickery {

class SoundManager2 : public eng::Component {
  public:
    eng::ComponentRef<eng::AudioSource> aus1;  ///< plays the click
    eng::ComponentRef<eng::AudioSource> aus2;  ///< plays the hint sound
    std::string buttonAuc;
    std::string hintAuc;

    void ClickSound();
    void GetHintSound();

    /// The player on "BaseManagers", or nullptr when the scene has none.
    static SoundManager2* find(eng::World& world);
    /// True when sound effects may play now ("Sound" reads 0).
    static bool soundOn(eng::World& world);
};

}  // namespace trickery
