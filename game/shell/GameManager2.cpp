/*
 * Finds the in-level panel and the level map at level start, hides the map, and swaps the two with
 * a pair of clips when the map is asked for. The map's handle is static, so other code can reach
 * it without this component.
 */
#include "shell/GameManager2.h"

#include "engine/animation.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/ScrollMenu.h"
#include "services/services.h"

namespace trickery {

void playClipOn(eng::Object* target, const std::string& clip, const std::string& opposite) {
    if (!target) return;
    auto* animation = target->get<eng::Animation>();
    if (!animation) animation = target->add<eng::Animation>();
    // Stopped first so that the two opposite moves do not run on the target together.
    animation->stop(opposite);
    animation->play(clip);
}

void GameManager2::start() {
    gamePanel_ = eng::ObjectRef(world().find("GamePanel"));
    ScrollLevels = eng::ObjectRef(world().find("Scroll View"));
    // The map waits hidden until the player asks for it; its buttons read their flags then.
    if (eng::Object* map = ScrollLevels.get()) map->setActive(false);
}

void GameManager2::LevelsPanel() {
    eng::Object* map = ScrollLevels.get();
    // Activated before its clip is played and its title refreshed, since start left it hidden.
    if (map) map->setActive(true);
    playClipOn(gamePanel_.get(), "CloseGame", "OpenGame");
    playClipOn(map, "CloseGameScroll", "OpenGameScroll");
    if (auto* title = map ? map->get<ScrollMenu>() : nullptr) title->UpdateUi();
    services().pacedInterstitial();
}

ENG_COMPONENT(GameManager2) {
    t.clipsUsed({"CloseGame", "OpenGame", "CloseGameScroll", "OpenGameScroll"});
    t.op("LevelsPanel", &GameManager2::LevelsPanel);
}

}  // namespace trickery
