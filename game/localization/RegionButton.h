#pragma once
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

/// One button of the region group; the selected one is highlighted.
class RegionButton : public eng::Component {
  public:
    int ID = 0;
    eng::ComponentRef<eng::Image> background;
    eng::Color activeColor{1, 1, 1, 1};
    eng::Color passiveColor{1, 1, 1, 1};

    void OnClick();
    void OnChangeSub();
    void start() override;
    void onDestroy() override;

  private:
    int subscription_ = 0;
};

}  // namespace trickery
