#pragma once
// One level's button on the level map: shows its number (dimmed while locked), a lock until the
// level has been entered, and opens the level when clicked.
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/render.h"

namespace trickery {

class ButtonLevelmenu : public eng::Component {
  public:
    int LevelNumber = 0;  ///< zero-based: 0 is level 1
    int LevelNumterString = 0;
    std::string prefsNumber;
    eng::ComponentRef<eng::Text> NumberString;
    eng::ObjectRef CloseLevel;
    static constexpr float kLockedNumberAlpha = 0.5f;

    void start() override;
    void onPointerClick(const eng::PointerEvent& e) override;
    bool handlesPointer() const override { return true; }

  private:
    bool releasedFromDrag() const;
};

}  // namespace trickery
