/*
 * Hands the game panel and its own object a pair of clips each, then calls for a paced
 * interstitial. The panel is found by name in awake(), which must run before LevelsClose().
 */
#include "shell/scrollLevels.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "services/services.h"
#include "shell/GameManager2.h"

namespace trickery {

void scrollLevels::awake() {
    gamePanel_ = eng::ObjectRef(world().find("GamePanel"));
}

void scrollLevels::LevelsClose() {
    playClipOn(gamePanel_.get(), "OpenGame", "CloseGame");
    playClipOn(&object(), "OpenGameScroll", "CloseGameScroll");
    services().pacedInterstitial();
}

ENG_COMPONENT(scrollLevels) {
    t.clipsUsed({"OpenGame", "CloseGame", "OpenGameScroll", "CloseGameScroll"});
    t.op("LevelsClose", &scrollLevels::LevelsClose);
}

}  // namespace trickery
