/*
 * Holds the interface's short label texts as English and Russian pairs and builds the level
 * captions from them. The tables are constants ready before any code runs, and the functions below
 * only read them, so calls may come in any order. A stored language value goes through a range
 * check before it becomes an index.
 */
#include "localization/ui_texts.h"

namespace trickery::loc {

const TwoLang Sound = {"Sound", "Звук"};
const TwoLang Music = {"Music", "Музыка"};
const TwoLang Vibration = {"Vibration", "Вибрация"};
const TwoLang Language = {"Language", "Язык"};
const TwoLang Bonus = {"Bonus", "Бонус"};
const TwoLang Ocenka = {"Assessment", "Оценка"};
const TwoLang Otsiv = {"Rate", "Отзыв"};
const TwoLang UsloviaIsp = {"Terms of Use", "Условия использования"};
const TwoLang Politika = {"Privacy policies", "Политика конфиденциальности"};
const TwoLang Share = {"Share", "Поделиться"};
const TwoLang Enter = {"Text...", "Ввести"};

const TwoLang languagetextRight = {"English", "Русский"};
const TwoLang SettingsText = {"Settings", "Настройки"};
const TwoLang UpLanguageText = {"Language", "Язык"};

const TwoLang LevelTxt = {"Lv.", "Ур."};
const std::string_view EnglishLevelTxt = "Lv. ";

const TwoLang Levels = {"Levels", "Уровни"};

const TwoLang ContinueTxt = {"Continue", "Дальше"};
// The heading once shipped misspelt as "Configurations!".
const TwoLang WinText = {"Congratulations!", "Поздравляем!"};
// Head and tail carry their own blanks, since winText2 joins the parts as they are: "Level " + 12
// + " completed".
const TwoLang WinText2Head = {"Level ", "Уровень "};
const TwoLang WinText2Tail = {" completed", " Пройден"};

const TwoLang brainConf = {"Hint", "Подсказка"};

std::string_view pick(const TwoLang& table, int translate) {
    // Checked before the cast, because -1 would turn into a huge index.
    if (translate != 0 && translate != 1) return {};
    return table[static_cast<std::size_t>(translate)];
}

std::string levelNumberText(int translate, int scene) {
    // pick alone would not be enough here: for a value of 2 it gives an empty prefix, and the
    // result would be a bare "12".
    if (translate != 0 && translate != 1) return {};
    return std::string(pick(LevelTxt, translate)) + std::to_string(scene);
}

std::string englishLevelNumberText(int scene) {
    return std::string(EnglishLevelTxt) + std::to_string(scene);
}

std::string winText2(int translate, int scene) {
    if (translate != 0 && translate != 1) return {};
    return std::string(pick(WinText2Head, translate)) + std::to_string(scene) +
           std::string(pick(WinText2Tail, translate));
}

}  // namespace trickery::loc
