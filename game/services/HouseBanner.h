#pragma once
// The house banner "AdBanner" in the bottom strip: it says that it is an ad, in the player's
// language, and a press opens the game's store page, as Rate in the menu does.
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class HouseBanner : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> label;

    void onEnable() override;
    void update() override;
    /// Bound to the banner's own button.
    void Open();

  private:
    void showLabel();
};

}  // namespace trickery
