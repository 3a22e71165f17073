#pragma once
// The win panel's texts and sound switch, applied when the panel becomes active.
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class GameOverTranslate : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> WinText, WinText2, ContinueTxt, ContinueTxt2;
    void start() override;
};

}  // namespace trickery
