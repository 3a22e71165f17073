/*
 * Drives the settings panel and the bonus video offers. start() applies the stored switches and
 * language to the scene; afterwards each press changes the stored key and the matching marker or
 * labels together. "Music", "Sound" and "Vibration" store 0 for on, while "Translate" holds 0 for
 * English or 1 for Russian and doubles as the index into the text tables. The second video offer
 * can loop: ShowVideoByHint2() hands a loading ad to waitForBonusVideo(), whose handler calls
 * ShowVideoByHint2() again once it has loaded. noticeUntil_ links the notice methods with
 * update(), which takes a timed notice down.
 */
#include "menu/MenuButtons.h"

#include <string>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "localization/GamePanelTranslate.h"
#include "localization/level_texts.h"
#include "localization/ui_texts.h"
#include "menu/SoundManager2.h"
#include "services/AdsManager.h"
#include "services/AdsManagerAdmob.h"
#include "services/house_ad_texts.h"
#include "services/services.h"
#include "shell/GameManager.h"
#include "shell/GameManager2.h"
#include "shell/PrefKeys.h"

namespace trickery {

ENG_COMPONENT(MenuButtons) {
    // The same two names are passed to play() in MenuClose().
    t.clipsUsed({"CloseMenu", "OpenGame"});
    t.field("closeVibr", &MenuButtons::closeVibr)
        .field("MenuPanel", &MenuButtons::MenuPanel)
        .field("closeMus", &MenuButtons::closeMus)
        .field("closeVibr_", &MenuButtons::closeVibr_)
        .field("closeSound", &MenuButtons::closeSound)
        .field("SoundTxt", &MenuButtons::SoundTxt)
        .field("MusicTxt", &MenuButtons::MusicTxt)
        .field("VibrationTxt", &MenuButtons::VibrationTxt)
        .field("LanguageTxt", &MenuButtons::LanguageTxt)
        .field("BonusTxt", &MenuButtons::BonusTxt)
        .field("OcenkaTxt", &MenuButtons::OcenkaTxt)
        .field("OtsivTxt", &MenuButtons::OtsivTxt)
        .field("UsloviaIspTxt", &MenuButtons::UsloviaIspTxt)
        .field("PolitikaTxt", &MenuButtons::PolitikaTxt)
        .field("ShareTxt", &MenuButtons::ShareTxt)
        .field("languagetextRight", &MenuButtons::languagetextRight)
        .field("SettingsText", &MenuButtons::SettingsText)
        .field("UpLanguageText", &MenuButtons::UpLanguageText)
        .op("MusicOn", &MenuButtons::MusicOn)
        .op("SoundOn", &MenuButtons::SoundOn)
        .op("VibrationOn", &MenuButtons::VibrationOn)
        .op("MenuClose", &MenuButtons::MenuClose)
        .op("ShowVideoByHint", &MenuButtons::ShowVideoByHint)
        .op("ShowVideoByHint2", &MenuButtons::ShowVideoByHint2)
        .op("GetBrain", &MenuButtons::GetBrain)
        .op("Ocenka_", &MenuButtons::Ocenka_)
        .op("OnShare", &MenuButtons::OnShare)
        .op("ClickSound", &MenuButtons::ClickSound)
        .op("Languagee", &MenuButtons::Languagee)
        .op("Russia", &MenuButtons::Russia)
        .op("English", &MenuButtons::English);
}

namespace {

// A label that does not resolve is skipped, so a scene may leave some of these fields unset.
void setText(const eng::ComponentRef<eng::Text>& t, std::string_view s) {
    if (auto* text = t.get()) text->text = std::string(s);
}

void setActive(const eng::ObjectRef& o, bool active) {
    if (eng::Object* obj = o.get()) obj->setActive(active);
}

// Refreshes the first GameManager found; a scene without one is left alone.
void updateHint(eng::World& world) {
    auto managers = world.findAll<GameManager>();
    if (!managers.empty()) managers.front()->UpdateHint();
}

}  // namespace

void MenuButtons::start() {
    GamePanel = eng::ObjectRef(world().find("GamePanel"));
    eng::PrefStore& prefs = world().prefs();
    // Missing keys are written as 0, which leaves the three switches on; values already stored are
    // kept.
    for (const char* key : {"Keys", "Music", "Sound", "Vibration"})
        if (!prefs.hasKey(key)) prefs.setInt(key, 0);
    // Going through applyMusic() also writes the key back, so any nonzero value is stored as 1
    // from here on.
    applyMusic(prefs.getInt("Music") == 0);
    setActive(closeSound, prefs.getInt("Sound") != 0);
    setActive(closeVibr, prefs.getInt("Vibration") != 0);
    // Any nonzero value is narrowed to 1 before use, because the number indexes two-entry tables
    // and Languagee() ignores everything but 0 and 1.
    if (prefs.getInt("Translate") != 0) {
        prefs.setInt("Translate", 1);
        writeLanguage(1);
    } else {
        prefs.setInt("Translate", 0);
        writeLanguage(0);
    }
    int i = prefs.getInt("Translate");
    ApplyMenuTexts(i);
    writePlaceholder(i);
}

// The music is the source on the persistent "Audio"; the marker and the key follow even
// without it.
void MenuButtons::applyMusic(bool on) {
    // The marker means "off", so it is the inverse of `on`, as is the stored key.
    setActive(closeMus, !on);
    if (eng::Object* audio = world().find("Audio"))
        if (auto* source = audio->get<eng::AudioSource>()) source->setEnabled(on);
    world().prefs().setInt("Music", on ? 0 : 1);
}

void MenuButtons::MusicOn() {
    // The argument is the new state, not the current one: a stored 1 (off) gives true, which turns
    // the source on and stores 0.
    applyMusic(world().prefs().getInt("Music") != 0);
}

void MenuButtons::SoundOn() {
    // 0 becomes 1 and shows the marker; any other value becomes 0 and hides it. No player has to
    // be told, since SoundManager2 reads the key before each sound.
    int a = world().prefs().getInt("Sound");
    setActive(closeSound, a == 0);
    world().prefs().setInt("Sound", a == 0 ? 1 : 0);
}

void MenuButtons::VibrationOn() {
    eng::PrefStore& prefs = world().prefs();
    // Nonzero means vibration is off, so this branch switches it back on and hides the marker.
    if (prefs.getInt("Vibration") != 0) {
        setActive(closeVibr_, false);
        prefs.setInt("Vibration", 0);
    } else {
        prefs.setInt("Vibration", 1);
        setActive(closeVibr_, true);
    }
}

// Each step checks its own object, so a scene lacking the panel, the playfield or the map still
// gets the remaining steps. The interstitial is requested last, after the playfield is active
// again and the map hidden.
void MenuButtons::MenuClose() {
    if (eng::Object* panel = MenuPanel.get()) {
        panel->setActive(true);
        if (auto* anim = panel->get<eng::Animation>()) anim->play("CloseMenu");
    }
    if (eng::Object* game = GamePanel.get())
        if (auto* anim = game->get<eng::Animation>()) anim->play("OpenGame");
    if (eng::Object* playfield = world().findAny("ImagePrefab")) playfield->setActive(true);
    if (eng::Object* map = GameManager2::ScrollLevels.get()) map->setActive(false);
    services().pacedInterstitial();
}

void MenuButtons::ShowVideoByHint() {
    AdsManager* ads = AdsManager::find(world());
    if (!ads) return;
    // The reward handler holds the world and not this component, so the hint is still credited if
    // the menu is gone by the time the reward arrives.
    eng::World* w = &world();
    ads->ShowRewarded({}, [w](const std::string&, double) {
        keys::addInt(w->prefs(), keys::BrainX, 1);
        updateHint(*w);
    });
    // Replaces only a missing, failed or closed ad, so calling it straight after the show does not
    // disturb one that is loading, loaded or showing.
    ads->LoadRewarded();
    // A press that brought no video still answers.
    eng::Object* panel = world().findAny("AdPanel");
    // ShowRewarded() returns no result, so an active "AdPanel" is what tells that a video came up.
    if (!panel || !panel->activeSelf()) showBonusNotice(true);
}

// An ad in any state but Loading, or no ad at all, goes to ShowRewardVideo(). The state is then
// read afresh, since that call may have started a load; a press that finds the ad already loading
// skips straight to the waiting notice.
void MenuButtons::ShowVideoByHint2() {
    const AdPtr& ad = AdsManagerAdmob::rewardedAd;
    // A press while the video loads waits for it instead of starting the load over.
    if (!ad || ad->state != AdObject::State::Loading) {
        hideBonusNotice();
        // The reference is resolved only when the reward comes, so the handler can tell whether
        // this menu still exists.
        eng::ComponentRef<MenuButtons> self(this);
        eng::World* w = &world();
        AdsManagerAdmob::ShowRewardVideo(*w, [self, w] {
            if (MenuButtons* m = self.get())
                m->GetBrain();
            else
                GameManager::grantHint(*w);  // the reward came after the scene changed
        });
    }
    // Not shown: the video is loading now (this press or an earlier one started it).
    const AdPtr& now = AdsManagerAdmob::rewardedAd;
    if (now && now->state == AdObject::State::Loading) waitForBonusVideo();
}

void MenuButtons::waitForBonusVideo() {
    // The caller has checked that the ad is not null; it is used here without another test.
    AdPtr ad = AdsManagerAdmob::rewardedAd;
    showBonusNotice(false);
    eng::ComponentRef<MenuButtons> self(this);
    // Handlers are kept by name, so pressing Bonus three times during one load leaves a single
    // "BonusWaiting" entry and the video is started once, not three times.
    ad->loaded["BonusWaiting"] = [self] {
        MenuButtons* m = self.get();
        if (!m) return;
        m->hideBonusNotice();
        // "Main" being active in the hierarchy stands for the menu being open; if the player has
        // left it, the loaded video is not forced on them.
        eng::Object* face = m->object().findChild("Main");
        if (face && face->activeInHierarchy()) m->ShowVideoByHint2();
    };
    ad->failedToLoad["BonusWaiting"] = [self] {
        // A failed load turns the waiting line into the timed "no video" line.
        if (MenuButtons* m = self.get()) m->showBonusNotice(true);
    };
}

eng::Object* MenuButtons::bonusNotice() const {
    return object().findChild("BonusNotice");
}

void MenuButtons::showBonusNotice(bool noVideo) {
    eng::Object* notice = bonusNotice();
    if (!notice) return;
    // The text tables are indexed with 1 for Russian and 0 otherwise.
    int i = keys::russian(world().prefs()) ? 1 : 0;
    if (auto* text = notice->get<eng::Text>())
        text->text = std::string(noVideo ? adtext::NoVideo[i] : adtext::VideoLoading[i]);
    notice->setActive(true);
    // The "no video" line gets a deadline: shown at 100.0, it goes at 102.5. The loading line gets
    // -1, no deadline, and stays until the load ends or something hides it.
    noticeUntil_ = noVideo ? world().time().unscaledTime + 2.5 : -1;
}

void MenuButtons::hideBonusNotice() {
    if (eng::Object* notice = bonusNotice()) notice->setActive(false);
    // Without this reset update() would call here again on every frame after the deadline.
    noticeUntil_ = -1;
}

void MenuButtons::update() {
    // The sign test has to come first: the clock is past -1 as well, so the loading line would
    // otherwise vanish on the next frame.
    if (noticeUntil_ >= 0 && world().time().unscaledTime >= noticeUntil_) hideBonusNotice();
}

// Writes the label itself from the value addInt() returns, whereas the first offer refreshes it
// through GameManager.
void MenuButtons::GetBrain() {
    if (SoundManager2* s = SoundManager2::find(world())) s->GetHintSound();
    int balance = keys::addInt(world().prefs(), keys::BrainX, 1);
    if (eng::Object* key = world().find("KeyText"))
        if (auto* text = key->get<eng::Text>()) text->text = std::to_string(balance);
}

void MenuButtons::Ocenka_() {
    std::string id = world().assets().settings().value("StoreAppId", "");
    // The market scheme opens the Android store app on the page of the given package.
    world().device().openUrl("market://details?id=" + id);
}

void MenuButtons::OnShare() {
    updateHint(world());
    // Without a "StorePageAddress" setting an empty string is shared.
    world().device().share(world().assets().settings().value("StorePageAddress", ""));
}

void MenuButtons::ClickSound() {
    if (SoundManager2* s = SoundManager2::find(world())) s->ClickSound();
}

void MenuButtons::Languagee() {
    int t = world().prefs().getInt("Translate");
    // Any other value would make 1 - t an index outside the two-language tables: 2 would give -1.
    if (t != 0 && t != 1) return;
    // Swaps the two languages: 0 gives 1 and 1 gives 0.
    int next = 1 - t;
    world().prefs().setInt("Translate", next);
    writeLanguage(next);
    ApplyMenuTexts(next);
    refreshGamePanel();
    writePlaceholder(next);
}

void MenuButtons::Russia() {
    world().prefs().setInt("Translate", 1);
    writeTask(1);
    // The level number needs the scene index as well as the language, so it is composed at the
    // moment of the switch.
    writeLevelNumber(loc::levelNumberText(1, world().sceneIndex()));
    setText(UpLanguageText, loc::UpLanguageText[1]);
    ApplyMenuTexts(1);
    refreshGamePanel();
    writePlaceholder(1);
}

void MenuButtons::English() {
    world().prefs().setInt("Translate", 0);
    setText(UpLanguageText, loc::UpLanguageText[0]);
    writeTask(0);
    writeLevelNumber(loc::englishLevelNumberText(world().sceneIndex()));
    ApplyMenuTexts(0);
    refreshGamePanel();
    // The panel's refresh writes its own "Lv.N" into the same label; the switch's form shows.
    writeLevelNumber(loc::englishLevelNumberText(world().sceneIndex()));
    writePlaceholder(0);
}

void MenuButtons::ApplyMenuTexts(int i) {
    // The rows point at the fields and tables instead of copying them; adding a menu label means
    // adding one pair here.
    const std::pair<const eng::ComponentRef<eng::Text>*, const loc::TwoLang*> rows[] = {
        {&SoundTxt, &loc::Sound},         {&MusicTxt, &loc::Music},
        {&VibrationTxt, &loc::Vibration}, {&LanguageTxt, &loc::Language},
        {&BonusTxt, &loc::Bonus},         {&OcenkaTxt, &loc::Ocenka},
        {&OtsivTxt, &loc::Otsiv},         {&UsloviaIspTxt, &loc::UsloviaIsp},
        {&PolitikaTxt, &loc::Politika},   {&ShareTxt, &loc::Share},
    };
    // An index outside the tables leaves the labels as they are.
    if (i != 0 && i != 1) return;
    for (auto [field, table] : rows) setText(*field, (*table)[i]);
}

// The fixed labels, the task line and the level number of language `i`.
void MenuButtons::writeLanguage(int i) {
    // `i` is not checked here and must be 0 or 1; start() and Languagee() make sure of that before
    // calling.
    setText(languagetextRight, loc::languagetextRight[i]);
    setText(SettingsText, loc::SettingsText[i]);
    setText(UpLanguageText, loc::UpLanguageText[i]);
    writeTask(i);
    writeLevelNumber(loc::levelNumberText(i, world().sceneIndex()));
}

void MenuButtons::writeTask(int i) {
    eng::Object* line = world().find("textLevel");
    if (!line) return;
    if (auto* text = line->get<eng::Text>())
        text->text = std::string(loc::levelTask(i, world().sceneIndex()));
}

// Takes finished text because English() uses a different form of the number than writeLanguage()
// does.
void MenuButtons::writeLevelNumber(const std::string& value) {
    if (eng::Object* number = world().find("LevelTxt"))
        if (auto* text = number->get<eng::Text>()) text->text = value;
}

void MenuButtons::writePlaceholder(int i) {
    eng::Object* placeholder = world().findAny("Placeholder");
    if (!placeholder) return;
    if (auto* text = placeholder->get<eng::Text>())
        text->text = std::string(loc::pick(loc::Enter, i));
}

// UpdateUi() also writes the level number label, so a caller that wants its own form there must
// write it after this call.
void MenuButtons::refreshGamePanel() {
    eng::Object* panel = world().find("GamePanel");
    if (!panel) return;
    if (auto* translate = panel->get<GamePanelTranslate>()) translate->UpdateUi();
}

}  // namespace trickery
