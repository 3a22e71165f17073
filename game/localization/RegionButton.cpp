/*
 * Connects one button to the shared region choice. A click stores this button's ID through
 * RegionController, which then calls the subscribed handlers, and each button recolours itself by
 * comparing its ID with the stored value.
 */
#include "localization/RegionButton.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "localization/RegionController.h"

namespace trickery {

ENG_COMPONENT(RegionButton) {
    t.field("ID", &RegionButton::ID)
        .field("background", &RegionButton::background)
        .field("activeColor", &RegionButton::activeColor)
        .field("passiveColor", &RegionButton::passiveColor)
        .op("OnClick", &RegionButton::OnClick)
        .op("OnChangeSub", &RegionButton::OnChangeSub);
}

void RegionButton::start() {
    if (auto* button = object().get<eng::Button>()) {
        // The binding finds its method by text, so both strings must match the registration above.
        // The assignment replaces click bindings set earlier.
        eng::Binding b;
        b.target = object().ref();
        b.component = "RegionButton";
        b.operation = "OnClick";
        button->onClick = {b};
    }
    // Notifications come only on a change, so the first colour has to be set here.
    OnChangeSub();
    eng::ComponentRef<RegionButton> self(this);
    // The handler holds a reference and tests it, because SetSelectedRegion() runs a copy of the
    // list and may still call a button that has just unsubscribed.
    subscription_ = RegionController::subscribe([self] {
        if (RegionButton* b = self.get()) b->OnChangeSub();
    });
}

void RegionButton::onDestroy() {
    if (subscription_) RegionController::unsubscribe(subscription_);
    subscription_ = 0;
}

void RegionButton::OnClick() {
    RegionController::SetSelectedRegion(world(), ID);
}

void RegionButton::OnChangeSub() {
    if (auto* bg = background.get())
        bg->color = ID == RegionController::SelectedRegion(world()) ? activeColor : passiveColor;
}

}  // namespace trickery
