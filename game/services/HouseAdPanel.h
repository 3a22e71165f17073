#pragma once
// The face of a house ad: "AdPanel" with its "AdCloseButton", the line on "AdLabel" that says it
// is an ad (and, for a rewarded video, what it brings) and, for a rewarded video, a countdown on
// "AdCountdown". The countdown runs on real time: the game is paused meanwhile.
#include <functional>

#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class HouseAdPanel : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> countdown;
    eng::ComponentRef<eng::Text> label;

    /// Shows the panel; `onEnd(completed)` runs once, when it closes.
    void open(double seconds, std::function<void(bool completed)> onEnd);
    /// Bound to "AdCloseButton": closes the ad (a rewarded one unfinished grants nothing).
    void Close();
    void update() override;
    /// A scene change under a running ad hands it to the next scene's panel.
    void onDestroy() override;

  private:
    void finish(bool completed);
    void showCountdown();
    void showLabel();
    double left_ = 0;
    bool counting_ = false;
    std::function<void(bool)> onEnd_;
};

}  // namespace trickery
