/*
 * Takes tagged items only once the first chest has been moved far enough and isChest is set,
 * continuing the count that chest began. Both chests share swallow(), which starts the clip at
 * once and leaves removal to a delayed sequence.
 */
#include "levels/Level11Chest2.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level11.h"

namespace trickery {

namespace {

// Takes a reference, not a pointer, because the item may be gone when the wait ends.
eng::Task removeLater(eng::World& world, eng::ObjectRef item) {
    co_await eng::wait(Level11Chest2::kSwallow);
    if (eng::Object* o = item.get()) world.destroy(o);
}

}  // namespace

void Level11Chest2::start() {
    Value = 0;
    isChest = false;
}

void Level11Chest2::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Player)) return;
    Level11* first = l.get();
    if (!first || !first->b || !isChest) return;
    ++Value;
    swallow(*this, other.object());
    if (Value != kAll) return;
    // The count runs 4, 5, 6, then jumps to 7; a further item makes it 8, which cannot match kAll
    // again.
    Value = kDone;
    show(OK);
    Win();
}

void Level11Chest2::swallow(eng::Component& owner, eng::Object& item) {
    if (auto* anim = item.get<eng::Animation>()) anim->play("Dead12");
    owner.startSequence(removeLater(owner.world(), item.ref()));
}

ENG_COMPONENT(Level11Chest2) {
    levelScriptFields(t, {.ok = "Ok"});
    t.field("l", &Level11Chest2::l);
    t.clipsUsed({"Dead12"});
}

}  // namespace trickery
