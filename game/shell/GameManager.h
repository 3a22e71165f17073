#pragma once
// The level flow controller on the in-level panel "GamePanel": records that the level was
// entered, shows the hint balance, spends hints on the hint panel and on skipping, moves on
// after a win, restarts the level and slides the menu in and out. Its operations are bound to
// the shell's buttons.
#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class GameManager : public eng::Component {
  public:
    int value = 0;                        // the current scene index (= level number)
    std::string StringLevel;              // "level" + value
    eng::ObjectRef gameojb;               // the playfield "ImagePrefab"
    eng::ComponentRef<eng::Text> Xvalue;  // the balance text on "KeyText", when there is one
    eng::ObjectRef BrainPanel;
    eng::ObjectRef EngTab, RusTab;    // skip refused
    eng::ObjectRef EngTab2, RusTab2;  // hint refused
    eng::ObjectRef nextLevel1, watchAds1;
    eng::ObjectRef nextLevel2, watchAds2;
    eng::ObjectRef MenuPanel;  // "MainMenu (1)"

    void start() override;

    void Brain();
    void SkipLevel();
    void Restart();
    void Winlevel();
    void AdNextLevel();
    void WatchAdsAndGetBrain();
    void WatchVideo();
    void SetInfinityBrain();
    void OpenTab();
    void CloseTab();
    void OpenTab2();
    void CloseTab2();
    void OpenGameObj();
    void MenuOpen();
    void MenuClose();
    void ClickSound();
    void ChangeTansformVictoryButtons();
    /// The rewarded video's reward: a hint sound, one hint more, the balance shown.
    void GetBrain();
    void UpdateHint();

    /// `root` itself when named `name`, else its first descendant of that name (depth first,
    /// inactive ones included); nullptr when root is null or nothing matches.
    static eng::Object* findByName(std::string_view name, eng::Object* root);
    /// What GetBrain does, for a reward that arrives after this controller's scene is gone.
    static void grantHint(eng::World& world);

  private:
    void showBalance();
    void setPlayfield(bool active);
    eng::Object* languageTab(const eng::ObjectRef& english, const eng::ObjectRef& russian) const;
    eng::Object* menuPanel();        // cached "MainMenu (1)"
    eng::Object* menuFace();         // cached "Main" inside it
    eng::Animation* ownAnimation();  // cached
    eng::Object* lookUpMenu();       // fresh lookup into MenuPanel
    void rewardedVideo();
    /// True for the first way out of the level taken (a win button or a skip); false after,
    /// so two buttons pressed in one frame end the level once.
    bool claimLevelEnd();
    void endLevel();

    bool levelEnded_ = false;
    eng::ObjectRef menuCache_;
    eng::ObjectRef faceCache_;
    eng::ComponentRef<eng::Animation> animationCache_;
};

}  // namespace trickery
