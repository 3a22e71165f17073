/*
 * Checks the game's English and Russian wording: the per-level tables of tasks and hints, the
 * interface labels, and the lines composed from a label and a number. Level tables are read both
 * directly, by an index one below the level number, and through lookup functions taking a language
 * number (0 English, 1 Russian) and a level. A small strict UTF-8 decoder backs these checks, and
 * the Cyrillic test built on it tells the two languages apart. The decoder has its own test,
 * because the language checks mean nothing if it accepts broken bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/level_texts.h"
#include "localization/ui_texts.h"

namespace trickery::loc {
namespace {

struct Lead {
    int extra;       // continuation bytes that follow
    char32_t bits;   // payload of the lead byte
    char32_t least;  // smallest code point this length may encode
};

// The count of leading one bits picks the length, and the mask keeps the remaining payload bits. A
// continuation byte such as 0x80 matches no pattern, so it yields nullopt when met where a
// character should start.
std::optional<Lead> readLead(std::uint8_t byte) {
    if (byte < 0x80) return Lead{0, byte, 0};
    if ((byte & 0xE0) == 0xC0) return Lead{1, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return Lead{2, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return Lead{3, byte & 0x07u, 0x10000};
    return std::nullopt;
}

// Decodes strict UTF-8 (no overlong forms, no surrogates); nullopt on any bad byte.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = readLead(static_cast<std::uint8_t>(text[i]));
        // The last byte of the sequence must lie inside the text, which keeps the reads of text[i
        // + k] below in range. For a lone 0xD0, i is 0 and extra is 1, so 1 >= 1 rejects it.
        if (!lead || i + lead->extra >= text.size()) return std::nullopt;
        char32_t cp = lead->bits;
        for (int k = 1; k <= lead->extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six low bits. For "У", bytes D0 A3, the lead gives 0x10,
            // and (0x10 << 6) | 0x23 makes 0x423.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // The bit patterns alone still let bad values through. C0 AF decodes to 0x2F, below the
        // 0x80 minimum for two bytes; ED A0 80 gives the surrogate 0xD800; and three payload bits
        // in a four-byte lead can exceed 0x10FFFF.
        if (cp < lead->least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(lead->extra) + 1;
    }
    return out;
}

// One code point in the range 0x0400 to 0x04FF is enough, so mixed text counts as Cyrillic.
// Malformed text also returns false, so a caller that must tell it from plain English has to run
// decodeUtf8 first.
bool hasCyrillic(std::string_view text) {
    const auto cps = decodeUtf8(text);
    if (!cps) return false;
    for (char32_t cp : *cps) {
        if (cp >= 0x0400 && cp <= 0x04FF) return true;
    }
    return false;
}

TEST(Utf8Helper, RejectsBrokenSequences) {
    // This one string mixes one-byte, two-byte and three-byte characters, so a wrong step between
    // sequences would make it fail.
    EXPECT_TRUE(decodeUtf8("Ур.’“”").has_value());
    EXPECT_FALSE(decodeUtf8("\xD0").has_value());          // cut off
    EXPECT_FALSE(decodeUtf8("\xC0\xAF").has_value());      // overlong
    EXPECT_FALSE(decodeUtf8("\xED\xA0\x80").has_value());  // surrogate
    EXPECT_FALSE(decodeUtf8("a\x80").has_value());         // stray continuation
    EXPECT_TRUE(hasCyrillic("Lv. Ур."));
    EXPECT_FALSE(hasCyrillic("Lv. 12"));
}

// Describes one table and what its entries must look like. The level sets hold level numbers
// starting at 1, not table indexes.
struct Column {
    const char* name;
    const LevelTexts* table;
    bool russian;
    std::set<int> emptyLevels;    // levels whose entry is the empty text
    std::set<int> neutralLevels;  // language-neutral entries (digits, formulas)
};

const std::vector<Column>& columns() {
    // The empty first set in each row means that every level must have text in all four tables. A
    // level listed in the second set is excused from the language check only.
    static const std::vector<Column> all = {
        {"Leveltxt", &Leveltxt, false, {}, {}},
        {"LeveltxtRus", &LeveltxtRus, true, {}, {}},
        {"Brain", &Brain, false, {}, {}},
        {"BrainRus", &BrainRus, true, {}, {13, 28, 46, 50}},
    };
    return all;
}

// Empty entries sit exactly where expected, so a dropped or doubled row shows up here.
TEST(LevelTexts, EntriesAreValidAndInTheirLanguage) {
    for (const Column& column : columns()) {
        for (int level = 1; level <= kLevelCount; ++level) {
            SCOPED_TRACE(std::string(column.name) + " level " + std::to_string(level));
            const std::string_view text = (*column.table)[level - 1];
            // This must come before the language check: hasCyrillic returns false for broken
            // bytes, which would pass as a correct entry in an English column.
            ASSERT_TRUE(decodeUtf8(text).has_value());
            // Comparing the two booleans catches both directions, a text missing where one is
            // expected and a text present where none should be.
            EXPECT_EQ(text.empty(), column.emptyLevels.count(level) == 1);
            if (text.empty() || column.neutralLevels.count(level)) continue;
            // Also works both ways: a single Cyrillic letter in an English entry fails, as does a
            // Russian entry without any.
            EXPECT_EQ(hasCyrillic(text), column.russian);
        }
    }
}

struct LevelCase {
    int translate;
    int level;
    std::string_view task;
    std::string_view hint;
};

TEST(LevelTexts, ExactRows) {
    const LevelCase cases[] = {
        {0, 1, "Catch all the midges", "Do it yourself"},
        {1, 1, "Поймайте всех мух", "Справляйся сам"},
        {0, 7, "How many people do you see?", "The correct answer is 3"},
        {0, 12, "What plate isn\u2019t eaten from?", "From an empty plate"},
        // Rewritten hints: the originals read as bugs.
        {0, 14, "Connect the pipe", "Hold both ends of the pipe and pinch them together"},
        {1, 14, "Соедини трубу", "Зажми оба конца трубы и сведи их вместе"},
        {0, 15, "Open the door using the", "the key word is \u201chint\u201d"},
        {0, 22, "Get the water", "raise the bucket with your finger"},
        {1, 22, "Подними воду", "подними ведро пальцем"},
        {0, 27, "Open the safe", "follow the order in which the lamps light up"},
        {1, 27, "Открой сейф", "проследите за порядком загорания ламп"},
        {0, 29, "Flip the triangle", "two coins are enough"},
        {0, 36, "Wait for the night", "do nothing for 20 seconds"},
        {0, 41, "Help the snail get to another island", "the palm tree can serve as a bridge"},
        {1, 41, "Помогите улитке попасть на другой остров", "пальма может служить мостом"},
        {0, 47, "Assemble the mechanism", "try turning the phone over"},
        {1, 47, "Собери механизм", "попробуй перевернуть телефон"},
        {0, 58, "Get the biggest weight", "put the question text on the scale "},
        {0, 60, "Make a 200 banknote, a 2000 banknote", "find another 0 on the screen"},
        {1, 60, "Сделайте из купюры 200, купюру  2000", "найдите еще один 0 на экране"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("translate " + std::to_string(c.translate) + " level " +
                     std::to_string(c.level));
        // The comparison is exact down to spaces, so the trailing space in the level 58 hint and
        // the double space in the Russian level 60 task are part of the expected text.
        EXPECT_EQ(levelTask(c.translate, c.level), c.task);
        EXPECT_EQ(levelHint(c.translate, c.level), c.hint);
        EXPECT_TRUE(hasLevelTexts(c.translate, c.level));
    }
}

// A hint bought on a level with none would show an empty panel and lose the hint.
TEST(LevelTexts, EveryLevelHasAHintInBothLanguages) {
    for (int translate : {0, 1})
        for (int level = 1; level <= kLevelCount; ++level)
            EXPECT_FALSE(levelHint(translate, level).empty())
                << "translate " << translate << " level " << level;
}

TEST(LevelTexts, ElephantRiddleIsSharedInBothLanguages) {
    // Indexes 16 and 38 are levels 17 and 39. They share the task but need different hints, so
    // merging the two rows would break the last check.
    EXPECT_EQ(Leveltxt[16], "What is an elephant without a trunk?");
    EXPECT_EQ(Leveltxt[16], Leveltxt[38]);
    EXPECT_EQ(LeveltxtRus[16], LeveltxtRus[38]);
    EXPECT_NE(Brain[16], Brain[38]);
}

TEST(LevelTexts, NoTextOutsideLevelsOrLanguages) {
    // The pairs sit just outside each limit: levels 0 and 61 with a valid language, and languages
    // -1 and 2 with a valid level. Each argument therefore has to be checked on its own.
    const std::pair<int, int> cases[] = {
        {0, 0}, {1, 0}, {0, 61}, {1, 61}, {0, -1}, {2, 1}, {-1, 1}, {2, 60},
    };
    for (const auto& [translate, level] : cases) {
        SCOPED_TRACE("translate " + std::to_string(translate) + " level " + std::to_string(level));
        EXPECT_FALSE(hasLevelTexts(translate, level));
        EXPECT_TRUE(levelTask(translate, level).empty());
        EXPECT_TRUE(levelHint(translate, level).empty());
    }
    // Counterweight to the loop, which a lookup that rejects everything would pass: the last level
    // and the first one are still accepted.
    EXPECT_TRUE(hasLevelTexts(0, 60));
    EXPECT_TRUE(hasLevelTexts(1, 1));
}

struct UiCase {
    const char* name;
    const TwoLang* table;
    std::string_view english;
    std::string_view russian;
};

TEST(UiTexts, ExactTables) {
    const UiCase cases[] = {
        {"Sound", &Sound, "Sound", "Звук"},
        {"Music", &Music, "Music", "Музыка"},
        {"Vibration", &Vibration, "Vibration", "Вибрация"},
        {"Language", &Language, "Language", "Язык"},
        {"Bonus", &Bonus, "Bonus", "Бонус"},
        {"Ocenka", &Ocenka, "Assessment", "Оценка"},
        {"Otsiv", &Otsiv, "Rate", "Отзыв"},
        {"UsloviaIsp", &UsloviaIsp, "Terms of Use", "Условия использования"},
        {"Politika", &Politika, "Privacy policies", "Политика конфиденциальности"},
        {"Share", &Share, "Share", "Поделиться"},
        {"Enter", &Enter, "Text...", "Ввести"},
        {"languagetextRight", &languagetextRight, "English", "Русский"},
        {"SettingsText", &SettingsText, "Settings", "Настройки"},
        {"UpLanguageText", &UpLanguageText, "Language", "Язык"},
        {"LevelTxt", &LevelTxt, "Lv.", "Ур."},
        {"Levels", &Levels, "Levels", "Уровни"},
        {"ContinueTxt", &ContinueTxt, "Continue", "Дальше"},
        {"WinText", &WinText, "Congratulations!", "Поздравляем!"},
        {"brainConf", &brainConf, "Hint", "Подсказка"},
    };
    for (const UiCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(*c.table, 0), c.english);
        EXPECT_EQ(pick(*c.table, 1), c.russian);
        // These two check the expected strings themselves, so a row typed with its languages
        // swapped fails even if the table has the same mistake.
        EXPECT_FALSE(hasCyrillic(c.english));
        EXPECT_TRUE(hasCyrillic(c.russian));
        // A language number outside 0 and 1 must give empty text, not fall back to one of the
        // languages.
        EXPECT_TRUE(pick(*c.table, 2).empty());
        EXPECT_TRUE(pick(*c.table, -1).empty());
    }
}

TEST(UiTexts, ComposedLines) {
    EXPECT_EQ(winText2(0, 12), "Level 12 completed");
    EXPECT_EQ(winText2(1, 7), "Уровень 7 Пройден");
    // An unknown language empties the whole line; the number must not be left standing alone.
    EXPECT_EQ(winText2(2, 7), "");
    EXPECT_EQ(levelNumberText(0, 1), "Lv.1");
    EXPECT_EQ(levelNumberText(1, 31), "Ур.31");
    EXPECT_EQ(levelNumberText(5, 31), "");
    // This form puts a space after the dot, unlike levelNumberText, which gives "Lv.1".
    EXPECT_EQ(englishLevelNumberText(31), "Lv. 31");
}

}  // namespace
}  // namespace trickery::loc
