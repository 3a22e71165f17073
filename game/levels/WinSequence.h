#pragma once
// The win sequence of a level script as data: steps of actions, each followed by a wait of game
// time. A script names its form in one line, e.g.
//
//   WinForm::standard(0.3, 2.0)                   lookup, 0.3 s, marker, 2 s, panel
//   WinForm::marker(1.5)                           lookup and marker, 1.5 s, panel
//   WinForm::panel(2.0)                            lookup, 2 s, panel (the starter shows the
//   marker) WinForm::lateLookup(1.3, 2.0)                  1.3 s, 2 s, panel; hides whatever
//   "GamePanel" is WinForm::standard(0.3, 1.5).atFirst([this] { world().destroy(X.get()); })
//
// "Panel" below always means: show the win panel, hide the in-level panel.
#include <functional>
#include <vector>

namespace trickery {

enum class WinOp {
    FindPanel,   // the active "GamePanel" into Gms (empty when none is active)
    ShowMarker,  // the success marker OK
    Finish,      // show Panel, hide Gms
    FinishLate,  // show Panel, hide the "GamePanel" active right now
    Hook,        // the level's own extra action
};

struct WinAction {
    WinOp op;
    std::function<void()> hook;  // for WinOp::Hook
};

struct WinStep {
    std::vector<WinAction> actions;
    double wait = 0;  // seconds of game time after the actions; ignored on the last step
};

using WinHook = std::function<void()>;

class WinForm {
  public:
    std::vector<WinStep> steps;

    /// Lookup; wait; marker; wait; panel.
    static WinForm standard(double lookupWait, double markerWait);
    /// Lookup and marker; wait; panel.
    static WinForm marker(double wait);
    /// Lookup; wait; panel.
    static WinForm panel(double wait);
    /// Wait; wait; panel, hiding the "GamePanel" active at that moment.
    static WinForm lateLookup(double firstWait, double secondWait);
    /// Marker; wait; panel, hiding the "GamePanel" active at that moment.
    static WinForm lateLookupMarkerFirst(double wait);

    // The sequences of their own. Hooks run where the level's extra actions stand.
    /// wake (curtains open, snail awake) with lookup and marker, then whiteCamera; 2 s; panel.
    static WinForm level23Main(WinHook wake, WinHook whiteCamera);
    /// Lookup; 0.3 s; marker; 0.3 s; dusk; 2 s; panel.
    static WinForm level23(WinHook dusk);
    /// Marker; 1.5 s; lookup; next frame; panel.
    static WinForm level22();
    /// 1 s; quad; 1.2 s; lookup and marker; 1.2 s; panel.
    static WinForm level14Helper(WinHook quad);
    /// shake; 0.5 s; settle; 0.5 s; marker and lookup; 1.5 s; panel.
    static WinForm level41(WinHook shake, WinHook settle);
    /// Lookup; 0.2 s; 0.3 s; marker; 1 s; rise; 2 s; panel.
    static WinForm level43(WinHook rise);
    /// 0.4 s; hideSprite and lookup; 0.3 s; marker; 2 s; panel.
    static WinForm level44(WinHook hideSprite);

    /// Adds the level's extra actions to the first step, before its wait.
    WinForm& atFirst(WinHook hook);
    /// Adds the level's extra actions to the last step, before the win panel shows.
    WinForm& atLast(WinHook hook);
    /// Drops the lookup: the script's in-level panel is wired in the scene.
    WinForm& wiredPanel();

    /// Seconds of game time from the start to the last step.
    double length() const;
};

}  // namespace trickery
