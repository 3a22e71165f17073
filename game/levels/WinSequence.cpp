/*
 * Builds win sequences as plain data: a factory returns a WinForm whose steps hold actions and the
 * wait that follows them, and no action runs while the form is built. The modifiers edit that list
 * in place and return the same object, so they can be chained after a factory. A chain on a
 * temporary form must be copied before the full expression ends.
 */
#include "levels/WinSequence.h"

#include <algorithm>

namespace trickery {

namespace {

WinAction act(WinOp op) {
    return {op, {}};
}
WinAction hook(WinHook h) {
    return {WinOp::Hook, std::move(h)};
}

WinStep step(std::vector<WinAction> actions, double wait = 0) {
    return {std::move(actions), wait};
}

WinForm form(std::vector<WinStep> steps) {
    WinForm f;
    f.steps = std::move(steps);
    return f;
}

}  // namespace

WinForm WinForm::standard(double lookupWait, double markerWait) {
    return form({step({act(WinOp::FindPanel)}, lookupWait),
                 step({act(WinOp::ShowMarker)}, markerWait), step({act(WinOp::Finish)})});
}

WinForm WinForm::marker(double wait) {
    return form(
        {step({act(WinOp::FindPanel), act(WinOp::ShowMarker)}, wait), step({act(WinOp::Finish)})});
}

WinForm WinForm::panel(double wait) {
    return form({step({act(WinOp::FindPanel)}, wait), step({act(WinOp::Finish)})});
}

// The empty steps only pass time. A hook added with atFirst lands in the first of them and so
// comes before firstWait.
WinForm WinForm::lateLookup(double firstWait, double secondWait) {
    return form({step({}, firstWait), step({}, secondWait), step({act(WinOp::FinishLate)})});
}

WinForm WinForm::lateLookupMarkerFirst(double wait) {
    return form({step({act(WinOp::ShowMarker)}, wait), step({act(WinOp::FinishLate)})});
}

WinForm WinForm::level23Main(WinHook wake, WinHook whiteCamera) {
    return form({step({hook(std::move(wake)), act(WinOp::FindPanel), act(WinOp::ShowMarker),
                       hook(std::move(whiteCamera))},
                      2.0),
                 step({act(WinOp::Finish)})});
}

WinForm WinForm::level23(WinHook dusk) {
    return form({step({act(WinOp::FindPanel)}, 0.3), step({act(WinOp::ShowMarker)}, 0.3),
                 step({hook(std::move(dusk))}, 2.0), step({act(WinOp::Finish)})});
}

// The step with wait 0 keeps the lookup apart from Finish without adding to length(), which gives
// 1.5.
WinForm WinForm::level22() {
    return form({step({act(WinOp::ShowMarker)}, 1.5), step({act(WinOp::FindPanel)}, 0),
                 step({act(WinOp::Finish)})});
}

WinForm WinForm::level14Helper(WinHook quad) {
    return form({step({}, 1.0), step({hook(std::move(quad))}, 1.2),
                 step({act(WinOp::FindPanel), act(WinOp::ShowMarker)}, 1.2),
                 step({act(WinOp::Finish)})});
}

WinForm WinForm::level41(WinHook shake, WinHook settle) {
    return form({step({hook(std::move(shake))}, 0.5), step({hook(std::move(settle))}, 0.5),
                 step({act(WinOp::ShowMarker), act(WinOp::FindPanel)}, 1.5),
                 step({act(WinOp::Finish)})});
}

WinForm WinForm::level43(WinHook rise) {
    return form({step({act(WinOp::FindPanel)}, 0.2), step({}, 0.3),
                 step({act(WinOp::ShowMarker)}, 1.0), step({hook(std::move(rise))}, 2.0),
                 step({act(WinOp::Finish)})});
}

WinForm WinForm::level44(WinHook hideSprite) {
    return form({step({}, 0.4), step({hook(std::move(hideSprite)), act(WinOp::FindPanel)}, 0.3),
                 step({act(WinOp::ShowMarker)}, 2.0), step({act(WinOp::Finish)})});
}

// Appends, so repeated calls keep their order behind the step's own actions. A form without steps
// stays unchanged.
WinForm& WinForm::atFirst(WinHook h) {
    if (!steps.empty()) steps.front().actions.push_back(hook(std::move(h)));
    return *this;
}

// Inserts at the front because the last step holds the finishing action, which the hook must
// precede. Of two calls, the later one's hook therefore comes first.
WinForm& WinForm::atLast(WinHook h) {
    if (steps.empty()) return *this;
    auto& actions = steps.back().actions;
    actions.insert(actions.begin(), hook(std::move(h)));
    return *this;
}

// Only the lookup actions go; their steps stay, even when left empty, so the waits and length() do
// not change. Forms ending in FinishLate hold no FindPanel and pass through as they are.
WinForm& WinForm::wiredPanel() {
    for (auto& s : steps)
        std::erase_if(s.actions, [](const WinAction& a) { return a.op == WinOp::FindPanel; });
    return *this;
}

double WinForm::length() const {
    double total = 0;
    // The last step's wait is left out: standard(0.3, 2.0) gives 2.3. Writing i + 1 < size() also
    // keeps an empty form from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) total += steps[i].wait;
    return total;
}

}  // namespace trickery
