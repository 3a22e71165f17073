/*
 * Runs an ad on the panel object and reports once how it ended. open stores the callback and shows
 * the panel; update ends a counted ad as completed when its time is up, and Close ends an ad as
 * unfinished. onEnd_ marks an open ad, which tells onDestroy whether there is one to hand to
 * HouseAds.
 */
#include "services/HouseAdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/registry.h"
#include "engine/world.h"
#include "services/HouseAds.h"
#include "services/house_ad_texts.h"
#include "shell/PrefKeys.h"

namespace trickery {

ENG_COMPONENT(HouseAdPanel) {
    t.field("countdown", &HouseAdPanel::countdown)
        .field("label", &HouseAdPanel::label)
        .op("Close", &HouseAdPanel::Close);
}

void HouseAdPanel::open(double seconds, std::function<void(bool)> onEnd) {
    onEnd_ = std::move(onEnd);
    left_ = seconds;
    counting_ = seconds > 0;
    object().setActive(true);
    if (eng::Object* c = countdown.object()) c->setActive(counting_);
    showCountdown();
    showLabel();
}

void HouseAdPanel::showLabel() {
    auto* t = label.get();
    if (!t) return;
    int i = keys::russian(world().prefs()) ? 1 : 0;
    t->text = std::string(counting_ ? adtext::Rewarded[i] : adtext::Interstitial[i]);
}

void HouseAdPanel::update() {
    if (!counting_) return;
    left_ -= world().time().unscaledDeltaTime;
    if (left_ <= 0) {
        finish(true);
        return;
    }
    showCountdown();
}

void HouseAdPanel::showCountdown() {
    // Clamped before the conversion: a huge or broken time would not fit an int.
    constexpr double kMostShown = 999;
    // Rounded up, so 4.2 seconds left shows 5 and the last fraction still shows 1.
    double shown = std::ceil(left_);
    shown = shown > 0 ? std::min(shown, kMostShown) : 0;  // NaN shows 0 too
    if (auto* t = countdown.get()) t->text = std::to_string(static_cast<int>(shown));
}

void HouseAdPanel::Close() {
    finish(false);
}

void HouseAdPanel::finish(bool completed) {
    counting_ = false;
    object().setActive(false);
    // Taken out and cleared before the call, so onDestroy cannot run it again and a callback that
    // reopens the panel keeps its new onEnd_.
    auto end = std::move(onEnd_);
    onEnd_ = nullptr;
    if (end) end(completed);
}

void HouseAdPanel::onDestroy() {
    if (!onEnd_) return;
    auto end = std::move(onEnd_);
    onEnd_ = nullptr;
    if (HouseAds* house = HouseAds::find(world()))
        house->carryOver(counting_ ? left_ : 0, end);
    else
        end(false);
}

}  // namespace trickery
