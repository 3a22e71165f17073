/*
 * Keeps the region choice in the preferences and tells subscribers when it changes. The handler
 * list is static and shared, so a subscriber must remove its handler when it goes away.
 */
#include "localization/RegionController.h"

#include <algorithm>

#include "engine/prefs.h"
#include "engine/world.h"

namespace trickery {

int RegionController::SelectedRegion(eng::World& world) {
    return world.prefs().getInt("RegionType");
}

void RegionController::SetSelectedRegion(eng::World& world, int value) {
    if (value == SelectedRegion(world)) return;
    // Stored before the handlers run, since they read the new value back through SelectedRegion().
    world.prefs().setInt("RegionType", value);
    auto handlers = OnSelectRegion;  // a handler may unsubscribe
    for (auto& [id, h] : handlers)
        if (h) h();
}

int RegionController::subscribe(Handler h) {
    // Ids start at 1 and are not reused, which leaves 0 free to mean no subscription.
    int id = nextId_++;
    OnSelectRegion.emplace_back(id, std::move(h));
    return id;
}

void RegionController::unsubscribe(int id) {
    std::erase_if(OnSelectRegion, [id](const auto& p) { return p.first == id; });
}

}  // namespace trickery
