#pragma once
// The screen after the last level: all sixty solved, and a way back to level 1. Its words
// follow the stored language when it opens.
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class ClosingScreen : public eng::Component {
  public:
    eng::ComponentRef<eng::Text> title;
    eng::ComponentRef<eng::Text> button;

    void onEnable() override;
    /// Loads level 1.
    void PlayAgain();

    /// Shows the closing screen of the loaded scene ("FinalPanel"), when it has one.
    static void show(eng::World& world);
};

}  // namespace trickery
