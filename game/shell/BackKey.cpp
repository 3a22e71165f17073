/*
 * Turns the back key into a press of a button already on screen. Back walks the panel list in
 * order and stops at the first panel open in front; when there is none, it presses the open button
 * instead.
 */
#include "shell/BackKey.h"

#include "engine/camera.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/world.h"

namespace trickery {

void BackKey::update() {
    if (world().input().backPressedThisFrame()) Back();
}

void BackKey::Back() {
    // The lists pair up by index and the shorter one ends the walk.
    for (std::size_t i = 0; i < panels.size() && i < closeButtons.size(); ++i) {
        eng::Object* panel = panels[i].get();
        if (panel && openOnScreen(*panel)) {
            // The result is ignored: a panel whose close button cannot be pressed still uses up
            // the key, so the menu does not open as well.
            press(closeButtons[i]);
            return;  // one press closes one panel
        }
    }
    press(openButton);
}

bool BackKey::openOnScreen(const eng::Object& panel) {
    if (!panel.activeInHierarchy()) return false;
    // A panel without a rect has no area to test, so being active is enough.
    return !panel.rect() ||
           panel.screenPointInRect({eng::kScreenWidth / 2, eng::kScreenHeight / 2});
}

bool BackKey::anyPanelOpen() const {
    for (const eng::ObjectRef& ref : panels)
        if (const eng::Object* panel = ref.get(); panel && openOnScreen(*panel)) return true;
    return false;
}

bool BackKey::press(const eng::ObjectRef& button) {
    eng::Object* o = button.get();
    if (!o || !o->activeInHierarchy()) return false;
    auto* b = o->get<eng::Button>();
    if (!b || !b->interactable) return false;
    // The button's own calls, so the back key does exactly what a tap on it does.
    for (std::size_t i = 0; i < b->onClick.size(); ++i) b->onClick[i].invoke();
    return true;
}

ENG_COMPONENT(BackKey) {
    t.field("panels", &BackKey::panels)
        .field("closeButtons", &BackKey::closeButtons)
        .field("openButton", &BackKey::openButton)
        .op("Back", &BackKey::Back);
}

}  // namespace trickery
