#pragma once
// The back key (Esc on a desktop, the back button on a phone): closes the panel in front, as
// its own close button would, or opens the menu when no panel is open on screen.
#include <vector>

#include "engine/component.h"

namespace trickery {

class BackKey : public eng::Component {
  public:
    /// Panels in front-to-back order, each with the button that closes it.
    std::vector<eng::ObjectRef> panels;
    std::vector<eng::ObjectRef> closeButtons;
    /// Pressed when no listed panel is open (the menu button).
    eng::ObjectRef openButton;

    void update() override;
    /// What one press of the back key does.
    void Back();
    /// Some listed panel is open on screen. The level map stays active when it slides away, so
    /// the active flag alone does not say it is in front.
    bool anyPanelOpen() const;
    /// Active and covering the middle of the screen.
    static bool openOnScreen(const eng::Object& panel);

  private:
    static bool press(const eng::ObjectRef& button);
};

}  // namespace trickery
