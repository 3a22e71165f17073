#include "shell/ButtonLevelmenu.h"

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "shell/Content.h"
#include "shell/GameManager.h"

namespace trickery {

void ButtonLevelmenu::start() {
    LevelNumterString = LevelNumber + 1;
    prefsNumber = "level" + std::to_string(LevelNumterString);
    if (eng::Text* number = NumberString.get()) number->text = std::to_string(LevelNumterString);
    eng::PrefStore& prefs = world().prefs();
    if (!prefs.hasKey(prefsNumber)) prefs.setString(prefsNumber, "false");
    // Anything but the two exact words leaves the lock as the scene drew it.
    const std::string flag = prefs.getString(prefsNumber);
    if (eng::Object* lock = CloseLevel.get()) {
        if (flag == "true")
            lock->setActive(false);
        else if (flag == "false")
            lock->setActive(true);
    }
    // A locked tile still shows which level it is, dimmed under its lock.
    if (eng::Text* number = NumberString.get()) {
        eng::Object* lock = CloseLevel.get();
        number->color.a = lock && lock->activeSelf() ? kLockedNumberAlpha : 1;
    }
}

void ButtonLevelmenu::onPointerClick(const eng::PointerEvent&) {
    if (releasedFromDrag()) return;
    if (world().prefs().getString(prefsNumber) != "true") return;
    world().loadScene(LevelNumber + 1);
    // The click sound comes from the level flow controller on the map object.
    eng::Object* map = world().find("Scroll View");
    if (auto* controller = map ? map->get<GameManager>() : nullptr) controller->ClickSound();
}

bool ButtonLevelmenu::releasedFromDrag() const {
    for (eng::Object* o = object().parent(); o; o = o->parent())
        if (auto* list = o->get<Content>()) return list->isDragging();
    return false;
}

ENG_COMPONENT(ButtonLevelmenu) {
    t.field("LevelNumber", &ButtonLevelmenu::LevelNumber)
        .field("NumberString", &ButtonLevelmenu::NumberString)
        .field("CloseLevel", &ButtonLevelmenu::CloseLevel);
}

}  // namespace trickery
