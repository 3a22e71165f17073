#pragma once
// Opens the level map over the in-level panel.
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace trickery {

class GameManager2 : public eng::Component {
  public:
    /// The level map of the loaded scene, found again by every level start; the menu's close
    /// operation hides it through this handle.
    static inline eng::ObjectRef ScrollLevels;

    void start() override;
    void LevelsPanel();

  private:
    eng::ObjectRef gamePanel_;
};

/// Plays `clip` on `target` after stopping `opposite` (the move the other way), giving the
/// target an Animation first when it has none.
void playClipOn(eng::Object* target, const std::string& clip, const std::string& opposite);

}  // namespace trickery
