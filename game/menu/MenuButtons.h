#pragma once
// The menu and settings panel: the music, sound and vibration switches, closing the menu, the
// two hint-video offers, rating, sharing, the click sound, the labels and the language choice.
// Bonus pressed while its video still loads says so on "BonusNotice" and shows the video once
// it has loaded, if the menu is still open.
// It sits on an object that is active when the scene starts, so the stored switches and the
// language apply at every level start even while the panel is hidden.
#include "engine/component.h"
#include "engine/render.h"

namespace trickery {

class MenuButtons : public eng::Component {
  public:
    eng::ObjectRef closeVibr;  ///< set from the stored value at start
    eng::ObjectRef MenuPanel;
    eng::ObjectRef closeMus;
    eng::ObjectRef closeVibr_;  ///< flipped by the vibration switch
    eng::ObjectRef closeSound;
    eng::ObjectRef GamePanel;  ///< found by name at start

    eng::ComponentRef<eng::Text> SoundTxt, MusicTxt, VibrationTxt, LanguageTxt, BonusTxt;
    eng::ComponentRef<eng::Text> OcenkaTxt, OtsivTxt, UsloviaIspTxt, PolitikaTxt, ShareTxt;
    eng::ComponentRef<eng::Text> languagetextRight, SettingsText, UpLanguageText;

    void start() override;
    void update() override;

    void MusicOn();
    void SoundOn();
    void VibrationOn();
    void MenuClose();
    void ShowVideoByHint();
    void ShowVideoByHint2();
    /// Reward handler of the second offer; the ad's sender and reward are of no interest.
    void GetBrain();
    void Ocenka_();
    void OnShare();
    void ClickSound();
    void Languagee();
    void Russia();
    void English();

    /// Writes row `i` of the ten menu label tables.
    void ApplyMenuTexts(int i);

  private:
    void applyMusic(bool on);
    void writeLanguage(int i);
    void writePlaceholder(int i);
    void writeTask(int i);
    void writeLevelNumber(const std::string& text);
    void refreshGamePanel();
    void waitForBonusVideo();
    void showBonusNotice(bool noVideo);
    void hideBonusNotice();
    eng::Object* bonusNotice() const;
    double noticeUntil_ = -1;  ///< the "no video" line hides itself at this game time
};

}  // namespace trickery
