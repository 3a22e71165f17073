#pragma once
// The level map's list: placed at the current level when the map first shows, then dragged
// vertically by the player (or scrolled by a mouse wheel over it) and eased back inside its
// limits when let go.
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object_ref.h"

namespace trickery {

class Content : public eng::Component {
  public:
    /// Element i is the button panel of level i + 1.
    std::vector<eng::ObjectRef> LevelPanels;
    /// The range of the list's local y in which no empty space shows above or below it.
    float minY = 0;
    float maxY = 0;

    void start() override;
    void update() override;
    /// True from the moment a finger has dragged the list until that finger lifts, so the
    /// release over a button is not taken for a click.
    bool isDragging() const { return dragging_; }

    /// Finger travel that turns a press into a drag, in the list's parent units.
    static constexpr float kDragThreshold = 24;
    /// Rate of the ease back inside the limits, per second.
    static constexpr float kSpringRate = 10;

  private:
    void track(const eng::Touch& touch);
    void spring();
    /// Scrolls by this frame's mouse wheel when it turned over the view; false when it did not.
    bool wheel();
    eng::Vec2 toParent(eng::Vec2 screen) const;

    int finger_ = -1;
    eng::Vec2 last_{};
    float travel_ = 0;
    bool dragging_ = false;
};

}  // namespace trickery
