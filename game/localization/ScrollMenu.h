#pragma once
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

/// The level map's title; the map refreshes it each time it opens.
class ScrollMenu : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> LevelsTxt;
    void start() override { UpdateUi(); }
    void UpdateUi();
};

}  // namespace trickery
