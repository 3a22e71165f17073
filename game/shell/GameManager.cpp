/*
 * Runs a level from entry to exit around a stored hint balance. On start it marks the level as
 * entered, finds the scene's objects and asks for the banner; after that, operations bound to
 * buttons drive it. Brain and SkipLevel spend hints, grantHint adds one, and the number shown is
 * read back from the preference store. Wins and skips share the flag levelEnded_, so only the
 * first of them ends the level, and both finish in loadLevelAfter. Opening a tab or the hint panel
 * hides the playfield, and closing it brings the playfield back.
 */
#include "shell/GameManager.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "services/services.h"
#include "shell/LevelFlow.h"
#include "shell/PrefKeys.h"
#include "shell/UiSound.h"

namespace trickery {

namespace {

int balance(eng::World& w) {
    return w.prefs().getInt(keys::BrainX);
}

// An unset reference is skipped, so a scene may leave out optional panels and buttons.
void setActive(const eng::ObjectRef& o, bool active) {
    if (o) o->setActive(active);
}

void playClip(eng::Object* o, const char* clip) {
    if (!o) return;
    if (auto* anim = o->get<eng::Animation>()) anim->play(clip);
}

void showBalanceIn(eng::World& w, eng::Text* text) {
    if (text) text->text = std::to_string(balance(w));
}

// Searched for at each call, because a reward can arrive in a different scene from the one that
// asked for it.
eng::Text* keyText(eng::World& w) {
    eng::Object* o = w.find("KeyText");
    return o ? o->get<eng::Text>() : nullptr;
}

}  // namespace

void GameManager::start() {
    MenuPanel = eng::ObjectRef(world().find("MainMenu (1)"));
    auto& prefs = world().prefs();
    keys::createInt(prefs, keys::BrainX, 0);
    gameojb = eng::ObjectRef(world().find("ImagePrefab"));
    prefs.setString(keys::Level0, keys::True);
    value = world().sceneIndex();
    StringLevel = keys::level(value);
    // This is the flag the level's map button reads to drop its lock: scene 7 sets "level7", which
    // the button with LevelNumber 6 looks up.
    prefs.setString(StringLevel, keys::True);
    if (eng::Object* k = world().find("KeyText")) {
        Xvalue = k->get<eng::Text>();
        showBalance();
    }
    ChangeTansformVictoryButtons();
    services().showBanner();
}

void GameManager::ChangeTansformVictoryButtons() {
    // The draw comes first in the test, so a random number is used up even where nextLevel1 is
    // unset. Only a 1 swaps the first pair of buttons for the second.
    if (world().random().range(0, 2) != 1 || !nextLevel1) return;
    setActive(nextLevel2, true);
    setActive(watchAds2, true);
    setActive(nextLevel1, false);
    setActive(watchAds1, false);
}

// Works as a toggle: closing the panel is free, opening it costs one hint, and with no hints the
// refusal tab opens. The paced interstitial is asked for in all three cases.
void GameManager::Brain() {
    auto& prefs = world().prefs();
    if (BrainPanel && BrainPanel->activeSelf()) {
        BrainPanel->setActive(false);
        setPlayfield(true);
    } else if (balance(world()) > 0) {
        setActive(BrainPanel, true);
        keys::addInt(prefs, keys::BrainX, -1);
        showBalance();
        setPlayfield(false);
        services().adviceUsed(world().sceneIndex());
    } else {
        OpenTab2();
    }
    services().pacedInterstitial();
}

void GameManager::SkipLevel() {
    auto& prefs = world().prefs();
    int completed = prefs.getInt(keys::MaxLevel);
    int scene = world().sceneIndex();
    if (levelEnded_) return;
    // With 7 levels completed, skipping level 5 is free, while skipping level 8 costs two hints
    // and raises the count to 8.
    if (scene <= completed) {
        levelEnded_ = true;
        loadLevelAfter(world(), scene);
    } else if (balance(world()) >= 2) {
        // The flag is set only in the branches that leave the level. A refused skip must not claim
        // it, or a later win would be ignored.
        levelEnded_ = true;
        keys::addInt(prefs, keys::BrainX, -2);
        prefs.setInt(keys::MaxLevel, keys::saturatingAdd(completed, 1));
        services().levelSkipped(scene);
        setPlayfield(false);
        loadLevelAfter(world(), scene);
        showBalance();
    } else {
        OpenTab();
    }
}

void GameManager::Restart() {
    world().loadScene(world().sceneIndex());
}

bool GameManager::claimLevelEnd() {
    if (levelEnded_) return false;
    levelEnded_ = true;
    return true;
}

// A second call, or one after a skip, does nothing.
void GameManager::Winlevel() {
    if (claimLevelEnd()) endLevel();
}

void GameManager::endLevel() {
    int scene = world().sceneIndex();
    // There is no level after the last one to start; its end is still reported.
    if (scene < keys::kLastLevel) services().levelStarted(scene + 1);
    services().levelEnded(scene);
    auto& prefs = world().prefs();
    int completed = prefs.getInt(keys::MaxLevel);
    // Replaying level 3 with 9 completed keeps the 9; winning level 10 makes it 10.
    if (completed < scene) prefs.setInt(keys::MaxLevel, keys::saturatingAdd(completed, 1));
    loadLevelAfter(world(), scene);
}

void GameManager::AdNextLevel() {
    // Claimed before the video is requested, so a second press cannot ask for another one.
    if (!claimLevelEnd()) return;
    rewardedVideo();
    showBalanceIn(world(), keyText(world()));
    endLevel();
}

void GameManager::WatchAdsAndGetBrain() {
    rewardedVideo();
}

void GameManager::rewardedVideo() {
    // The reward may come after this scene is gone, so it holds on to the world only.
    eng::World* w = &world();
    // grantHint is static and finds the balance text by itself, so the callback needs nothing from
    // this controller.
    services().showRewarded([w] { grantHint(*w); });
}

void GameManager::GetBrain() {
    grantHint(world());
}

void GameManager::grantHint(eng::World& world) {
    playUiSound(world, "GetHintSound");
    // The hint is stored before the text is refreshed, and it counts even in a scene without
    // "KeyText".
    keys::addInt(world.prefs(), keys::BrainX, 1);
    showBalanceIn(world, keyText(world));
}

void GameManager::UpdateHint() {
    eng::Object* k = world().find("KeyText");
    if (!k) return;
    Xvalue = k->get<eng::Text>();
    showBalance();
}

// Changes the stored balance only; the number on screen follows at the next refresh, such as
// UpdateHint.
void GameManager::WatchVideo() {
    keys::addInt(world().prefs(), keys::BrainX, 1);
}

void GameManager::SetInfinityBrain() {
    keys::addInt(world().prefs(), keys::BrainX, 10);
}

// Shown when a skip is refused; OpenTab2 does the same for a refused hint.
void GameManager::OpenTab() {
    setPlayfield(false);
    if (eng::Object* tab = languageTab(EngTab, RusTab)) tab->setActive(true);
}

void GameManager::CloseTab() {
    setPlayfield(true);
    if (eng::Object* tab = languageTab(EngTab, RusTab)) tab->setActive(false);
}

void GameManager::OpenTab2() {
    setPlayfield(false);
    if (eng::Object* tab = languageTab(EngTab2, RusTab2)) tab->setActive(true);
}

void GameManager::CloseTab2() {
    setPlayfield(true);
    if (eng::Object* tab = languageTab(EngTab2, RusTab2)) tab->setActive(false);
}

void GameManager::OpenGameObj() {
    setPlayfield(true);
}

void GameManager::MenuOpen() {
    if (eng::Object* face = menuFace()) face->setActive(true);
    if (eng::Object* menu = lookUpMenu()) {
        menu->setActive(true);
        playClip(menu, "OpenMenu");
    }
    // This object's own clip runs opposite to the menu's: its scroll closes as the menu opens, and
    // MenuClose reverses both.
    if (eng::Animation* anim = ownAnimation()) anim->play("CloseScroll");
    services().pacedInterstitial();
}

void GameManager::MenuClose() {
    if (eng::Object* menu = lookUpMenu()) {
        // The menu is made active so that its closing clip has a live object to play on; nothing
        // here hides it afterwards.
        menu->setActive(true);
        playClip(menu, "CloseMenu");
    }
    if (eng::Animation* anim = ownAnimation()) anim->play("OpenScroll");
}

void GameManager::ClickSound() {
    playUiSound(world(), "ClickSound");
}

eng::Object* GameManager::findByName(std::string_view name, eng::Object* root) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    return root->findChild(name);
}

void GameManager::showBalance() {
    showBalanceIn(world(), Xvalue.get());
}

void GameManager::setPlayfield(bool active) {
    setActive(gameojb, active);
}

eng::Object* GameManager::languageTab(const eng::ObjectRef& english,
                                      const eng::ObjectRef& russian) const {
    // The language is read at each call, so a tab opened after a switch is in the new language.
    return keys::russian(world().prefs()) ? russian.get() : english.get();
}

eng::Object* GameManager::lookUpMenu() {
    MenuPanel = eng::ObjectRef(world().find("MainMenu (1)"));
    return MenuPanel.get();
}

eng::Object* GameManager::menuPanel() {
    // Searches only while the cache is empty, so a failed search is tried again next time.
    // menuFace and ownAnimation work the same way.
    if (!menuCache_) menuCache_ = eng::ObjectRef(world().find("MainMenu (1)"));
    return menuCache_.get();
}

eng::Object* GameManager::menuFace() {
    if (!faceCache_) faceCache_ = eng::ObjectRef(findByName("Main", menuPanel()));
    return faceCache_.get();
}

eng::Animation* GameManager::ownAnimation() {
    if (!animationCache_) animationCache_ = object().get<eng::Animation>();
    return animationCache_.get();
}

ENG_COMPONENT(GameManager) {
    // These are the names MenuOpen and MenuClose play by string; keep the two in step.
    t.clipsUsed({"OpenMenu", "CloseMenu", "OpenScroll", "CloseScroll"});
    t.field("BrainPanel", &GameManager::BrainPanel)
        .field("EngTab", &GameManager::EngTab)
        .field("RusTab", &GameManager::RusTab)
        .field("EngTab2", &GameManager::EngTab2)
        .field("RusTab2", &GameManager::RusTab2)
        .field("nextLevel1", &GameManager::nextLevel1)
        .field("watchAds1", &GameManager::watchAds1)
        .field("nextLevel2", &GameManager::nextLevel2)
        .field("watchAds2", &GameManager::watchAds2)
        .op("Brain", &GameManager::Brain)
        .op("SkipLevel", &GameManager::SkipLevel)
        .op("Restart", &GameManager::Restart)
        .op("Winlevel", &GameManager::Winlevel)
        .op("AdNextLevel", &GameManager::AdNextLevel)
        .op("WatchAdsAndGetBrain", &GameManager::WatchAdsAndGetBrain)
        .op("WatchVideo", &GameManager::WatchVideo)
        .op("SetInfinityBrain", &GameManager::SetInfinityBrain)
        .op("OpenTab", &GameManager::OpenTab)
        .op("CloseTab", &GameManager::CloseTab)
        .op("OpenTab2", &GameManager::OpenTab2)
        .op("CloseTab2", &GameManager::CloseTab2)
        .op("OpenGameObj", &GameManager::OpenGameObj)
        .op("MenuOpen", &GameManager::MenuOpen)
        .op("MenuClose", &GameManager::MenuClose)
        .op("ClickSound", &GameManager::ClickSound)
        .op("ChangeTansformVictoryButtons", &GameManager::ChangeTansformVictoryButtons)
        .op("GetBrain", &GameManager::GetBrain)
        .op("UpdateHint", &GameManager::UpdateHint);
}

}  // namespace trickery
