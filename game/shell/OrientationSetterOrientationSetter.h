#pragma once
// Sets the screen orientation and the auto-rotation permissions of a scene when it starts.
#include "engine/component.h"

namespace trickery {

class OrientationSetterOrientationSetter : public eng::Component {
  public:
    enum class Orientation {
        Any = 0,
        Portrait = 1,
        PortraitFixed = 2,
        Landscape = 3,
        LandscapeFixed = 4
    };

    Orientation ScreenOrientation = Orientation::Portrait;

    void start() override;
};

}  // namespace trickery
