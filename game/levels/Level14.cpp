#include "levels/Level14.h"

#include "levels/Level14Helper.h"

namespace trickery {

void Level14::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) ++Level14Helper::Value;
}

void Level14::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) --Level14Helper::Value;
}

ENG_COMPONENT(Level14) {
    levelScriptFields(t);
}

}  // namespace trickery
