/*
 * Plays an item's fade and destroys it after a delay, for both chests: FourHelper calls takeItem
 * directly, and this chest does so once IsTake is set.
 */
#include "levels/FourHelperTwo.h"

#include "engine/animation.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "levels/LevelScript.h"

namespace trickery {

namespace {

eng::Task removeLater(eng::ObjectRef item, double after) {
    co_await eng::wait(after);
    // Already gone (taken twice, or the scene removed it): nothing to do.
    if (eng::Object* o = item.get()) o->world().destroy(o);
}

}  // namespace

void takeItem(eng::Component& owner, eng::Object& item, double after) {
    if (auto* anim = item.get<eng::Animation>()) anim->play("Color");
    // The item goes in as an ObjectRef, not a pointer, because it may be destroyed during the
    // wait. Removal is scheduled even for an item without an Animation.
    owner.startSequence(removeLater(item.ref(), after));
}

void FourHelperTwo::onTriggerEnter(eng::Collider& other) {
    if (IsTake && other.compareTag(tags::Player)) takeItem(*this, other.object(), kRemoveAfter);
}

ENG_COMPONENT(FourHelperTwo) {
    t.clipsUsed({"Color"});
}

}  // namespace trickery
