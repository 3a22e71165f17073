/*
 * Each slot takes its tag from the first object to enter and adds matching objects to, or removes
 * them from, one static count shared by the slots. When the count equals kMatches the win starts,
 * and slots with isVal set pull their Coin to their own position.
 */
#include "levels/Level7.h"

#include "engine/world.h"
#include "levels/Level7Helper.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level7::start() {
    // The count is static, so a reloaded scene would otherwise begin with the old one.
    Level7Helper::Value = 0;
    tagText.reset();
    isVal = false;
}

void Level7::update() {
    if (!isVal || Level7Helper::Value != kMatches) return;
    eng::Object* coin = Coin.get();
    if (!coin) return;
    eng::Vec3 slot = object().position();
    coin->setPosition(mechanics::glide(coin->position(), slot, kRate, world().time().deltaTime));
}

void Level7::onTriggerEnter(eng::Collider& other) {
    if (!tagText) tagText = other.object().tag;
    if (other.object().tag == *tagText) {
        isVal = true;
        ++Level7Helper::Value;
        Coin = other.object().ref();
    }
    winOnFullCount();
}

void Level7::onTriggerExit(eng::Collider& other) {
    if (tagText && other.object().tag == *tagText) {
        isVal = false;
        --Level7Helper::Value;
        Coin = other.object().ref();
        // With the tag forgotten, the next object to enter claims the slot, whatever its tag.
        tagText.reset();
    }
    winOnFullCount();
}

void Level7::winOnFullCount() {
    if (Level7Helper::Value == kMatches) Win();
}

ENG_COMPONENT(Level7) {
    levelScriptFields(t);
    t.field("isVal", &Level7::isVal).field("Coin", &Level7::Coin);
}

}  // namespace trickery
