/*
 * Keeps the banner's label in the current language and opens the store page on a press.
 */
#include "services/HouseBanner.h"

#include <string>

#include "engine/assets.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "services/house_ad_texts.h"
#include "shell/PrefKeys.h"

namespace trickery {

ENG_COMPONENT(HouseBanner) {
    t.field("label", &HouseBanner::label).op("Open", &HouseBanner::Open);
}

void HouseBanner::onEnable() {
    showLabel();
}

// The language may change in the menu while the banner shows.
void HouseBanner::update() {
    showLabel();
}

void HouseBanner::showLabel() {
    auto* t = label.get();
    if (!t) return;
    // Index 1 is the Russian text and 0 the other one. The label is written only when it differs,
    // so the check on each update leaves an unchanged text alone.
    std::string_view want = adtext::Banner[keys::russian(world().prefs()) ? 1 : 0];
    if (t->text != want) t->text = std::string(want);
}

void HouseBanner::Open() {
    std::string id = world().assets().settings().value("StoreAppId", "");
    world().device().openUrl("market://details?id=" + id);
}

}  // namespace trickery
