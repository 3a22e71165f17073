/*
 * Keeps a shared join count by adding one when a matching point enters and subtracting one when it
 * leaves; Level14Helper polls the total.
 */
#include "levels/Level14.h"

#include "levels/Level14Helper.h"

namespace trickery {

// Entry and exit must use the same test, or the count would drift.
bool Level14::joins(eng::Collider& other) const {
    if (!other.compareTag(tags::Finish)) return false;
    return Partner.empty() || Partner.get() == &other.object();
}

void Level14::onTriggerEnter(eng::Collider& other) {
    if (joins(other)) ++Level14Helper::Value;
}

void Level14::onTriggerExit(eng::Collider& other) {
    if (joins(other)) --Level14Helper::Value;
}

ENG_COMPONENT(Level14) {
    levelScriptFields(t);
    t.field("Partner", &Level14::Partner);
}

}  // namespace trickery
