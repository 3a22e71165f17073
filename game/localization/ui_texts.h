#pragma once

#include <array>
#include <string>
#include <string_view>

namespace trickery::loc {

// Index 0 English, index 1 Russian: the stored "Translate" value picks the row.
using TwoLang = std::array<std::string_view, 2>;

// Menu label tables, held by both MenuButtons and MenuTranslate (Enter by MenuButtons only).
extern const TwoLang Sound;
extern const TwoLang Music;
extern const TwoLang Vibration;
extern const TwoLang Language;
extern const TwoLang Bonus;
extern const TwoLang Ocenka;
extern const TwoLang Otsiv;
extern const TwoLang UsloviaIsp;
extern const TwoLang Politika;
extern const TwoLang Share;
extern const TwoLang Enter;  // the prompt of the "Placeholder" input field

// Fixed labels MenuButtons writes by language.
extern const TwoLang languagetextRight;
extern const TwoLang SettingsText;
extern const TwoLang UpLanguageText;

// Level number prefix, followed directly by the scene index: "LevelTxt" and `NumberLevel`.
extern const TwoLang LevelTxt;
// MenuButtons.English() alone writes the English prefix with a trailing blank.
extern const std::string_view EnglishLevelTxt;

// ScrollMenu: the level map title.
extern const TwoLang Levels;

// GameOverTranslate: the win panel. WinText2 is head + scene index + tail.
extern const TwoLang ContinueTxt;
extern const TwoLang WinText;
extern const TwoLang WinText2Head;
extern const TwoLang WinText2Tail;

// GamePanelTranslate: the hint label.
extern const TwoLang brainConf;

// Row `translate` of `table`; empty for any value other than 0 and 1.
std::string_view pick(const TwoLang& table, int translate);

// "Lv.12" / "Ур.12"; empty for a `translate` other than 0 and 1.
std::string levelNumberText(int translate, int scene);
// "Lv. 12", as the menu's switch to English writes it.
std::string englishLevelNumberText(int scene);
// "Level 12 completed" / "Уровень 12 Пройден"; empty for a `translate` other than 0 and 1.
std::string winText2(int translate, int scene);

}  // namespace trickery::loc
