/*
 * Turns a contact into the win once Level6 has raised IsFinish: the bottle with the ship takes the
 * empty one's place, and update glides it to kRest.
 */
#include "levels/Level6Helper.h"

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

// Both flags are static and outlive a scene load, so they are cleared here.
void Level6Helper::start() {
    IsFinish = false;
    IsWin = false;
}

void Level6Helper::touched() {
    // Stay contacts arrive here too, so a touch that began before full size still counts.
    if (!IsFinish) return;
    IsWin = true;
    eng::Object* bottle = Battle.get();
    eng::Object* withShip = BattleBot.get();
    if (bottle && withShip) withShip->setPosition(bottle->position());
    show(Battle, false);
    show(BattleBot);
    Win();
}

void Level6Helper::update() {
    if (!IsWin) return;
    if (eng::Object* withShip = BattleBot.get())
        mechanics::glideLocal(*withShip, kRest, kRate, world().time().deltaTime);
}

ENG_COMPONENT(Level6Helper) {
    levelScriptFields(t);
    t.field("Battle", &Level6Helper::Battle).field("BattleBot", &Level6Helper::BattleBot);
}

}  // namespace trickery
