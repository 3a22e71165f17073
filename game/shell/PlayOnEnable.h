#pragma once
// Replays a clip from its start each time the object shows, so panels slide in and the success
// marker pops every time, not only the first. The object needs an Animation component.
#include <string>

#include "engine/component.h"

namespace trickery {

class PlayOnEnable : public eng::Component {
  public:
    std::string clip;
    void onEnable() override;
};

}  // namespace trickery
