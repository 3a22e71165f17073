// Language detection and switching, the label writers and the region selector.
#include <gtest/gtest.h>

#include "../menu/menu_world.h"
#include "engine/render.h"
#include "localization/LangInitial.h"
#include "localization/MenuTranslate.h"
#include "localization/RegionButton.h"
#include "localization/RegionController.h"
#include "localization/ScrollMenu.h"
#include "menu/MenuButtons.h"

namespace {

using menutest::MenuWorld;
using trickery::LangInitial;
using trickery::MenuButtons;

std::string textOf(MenuWorld& w, const char* name) {
    return w.obj(name).get<eng::Text>()->text;
}

TEST(LangInitialTable, HoldsBothLanguagesWithTheirCodes) {
    auto t = LangInitial::table();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Name, "English");
    EXPECT_EQ(t[0].Cultures().size(), 15u);
    EXPECT_EQ(t[0].Cultures()[11], "en-BZ");
    EXPECT_EQ(t[1].Name, "Russian");
    EXPECT_EQ(t[1].Cultures(), (std::vector<std::string>{"ru", "ru-RU"}));
}

TEST(LangInitialTable, FindLanguageNameMatchesNamesAndCodesExactly) {
    LangInitial lang;
    lang.languages = LangInitial::table();
    // Either a language's name or one of its codes leads to the name: "en-PH" gives "English".
    // Case counts, so "english" finds nothing, and an empty alias finds nothing either.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "English"}, {"Russian", "Russian"}, {"en-PH", "English"}, {"ru", "Russian"},
        {"english", nullptr},   {"German", nullptr},    {"", nullptr}};
    for (auto [alias, name] : cases) {
        auto found = lang.FindLanguageName(alias);
        if (name) {
            // value_or() turns a missing result into a readable failure, where value() would
            // throw.
            EXPECT_EQ(found.value_or("<none>"), name) << alias;
        } else
            EXPECT_FALSE(found.has_value()) << alias;
    }
    trickery::LeanLanguage bare;
    // This check has to come before Cultures() is called, because reading the list changes what
    // hasCultures() answers.
    EXPECT_FALSE(bare.hasCultures());
    EXPECT_TRUE(bare.Cultures().empty());
    EXPECT_TRUE(bare.hasCultures()) << "reading the list stores an empty one";
}

TEST(Detection, SystemLanguagePicksTheInterfaceLanguageOnAFreshInstall) {
    // German stands for a system language the game has no texts for: it gets Russian, not English.
    const std::pair<const char*, int> cases[] = {{"English", 0}, {"Russian", 1}, {"German", 1}};
    for (auto [system, expected] : cases) {
        MenuWorld w;
        // Set before the level starts, since the language is detected during the start.
        w.device.language = system;
        ASSERT_TRUE(w.startLevel(1));
        // The default of -1 tells a value that was never stored from a stored 0, which means
        // English.
        EXPECT_EQ(w.prefs.getInt("Translate", -1), expected) << system;
        EXPECT_EQ(textOf(w, "SoundTxt"), expected ? "Звук" : "Sound") << system;
    }
}

TEST(Detection, ALaterChoiceSurvivesTheNextStart) {
    MenuWorld w;
    w.device.language = "English";
    // The device says English and the stored choice says Russian; the stored choice must win.
    w.prefs.setInt("Translate", 1);
    ASSERT_TRUE(w.startLevel(1));
    EXPECT_EQ(w.prefs.getInt("Translate"), 1);
    EXPECT_EQ(textOf(w, "SettingsText"), "Настройки");
}

// Gives each test a new world with empty prefs. menu() and text() look up objects of the loaded
// scene, so a test must call startLevel() before using them.
struct Languages : ::testing::Test {
    MenuWorld w;
    MenuButtons& menu() { return *w.obj("MainMenu (1)").get<MenuButtons>(); }
    std::string text(const char* name) { return textOf(w, name); }
};

TEST_F(Languages, SwapTwiceLeavesEveryLabelAsItWas) {
    ASSERT_TRUE(w.startLevel(5));
    const char* labels[] = {"SoundTxt",       "MusicTxt",  "VibrationTxt",      "LanguageTxt",
                            "BonusTxt",       "OcenkaTxt", "OtsivTxt",          "UsloviaIspTxt",
                            "PolitikaTxt",    "ShareTxt",  "languagetextRight", "SettingsText",
                            "UpLanguageText", "textLevel", "LevelTxt"};
    // Copies of the strings, because the swaps rewrite the labels in place. They are taken after
    // the start, when the English texts are already written.
    std::vector<std::string> before;
    for (auto* l : labels) before.push_back(text(l));
    menu().Languagee();
    EXPECT_EQ(w.prefs.getInt("Translate"), 1);
    EXPECT_EQ(text("languagetextRight"), "Русский");
    EXPECT_EQ(text("LevelTxt"), "Ур.5");
    EXPECT_EQ(text("PolitikaTxt"), "Политика конфиденциальности");
    menu().Languagee();
    EXPECT_EQ(w.prefs.getInt("Translate"), 0);
    for (std::size_t i = 0; i < std::size(labels); ++i)
        EXPECT_EQ(text(labels[i]), before[i]) << labels[i];
}

TEST_F(Languages, SwapIgnoresAForeignValue) {
    ASSERT_TRUE(w.startLevel(1));
    // Stored after the start, since a start would replace it. The swap knows just 0 and 1, so with
    // 5 both the value and the labels stay.
    w.prefs.setInt("Translate", 5);
    menu().Languagee();
    EXPECT_EQ(w.prefs.getInt("Translate"), 5);
    EXPECT_EQ(text("SoundTxt"), "Sound");
}

TEST_F(Languages, ForeignValueIsRewrittenAsRussianAtTheNextStart) {
    // Stored before the start this time: a value that is neither 0 nor 1 becomes 1 there, and the
    // labels follow.
    w.prefs.setInt("Translate", 3);
    ASSERT_TRUE(w.startLevel(1));
    EXPECT_EQ(w.prefs.getInt("Translate"), 1);
    EXPECT_EQ(text("UpLanguageText"), "Язык");
}

TEST_F(Languages, RussiaAndEnglishInScene31) {
    ASSERT_TRUE(w.startLevel(31));
    // Russia() is narrower than Languagee(): it stores the choice and rewrites the level number
    // and the language heading, while the settings title and the language name keep their English
    // words.
    menu().Russia();
    EXPECT_EQ(w.prefs.getInt("Translate"), 1);
    EXPECT_EQ(text("LevelTxt"), "Ур.31");
    EXPECT_EQ(text("UpLanguageText"), "Язык");
    EXPECT_EQ(text("SettingsText"), "Settings") << "left for the next start";
    EXPECT_EQ(text("languagetextRight"), "English");
    menu().English();
    EXPECT_EQ(w.prefs.getInt("Translate"), 0);
    // English() puts a space after "Lv.", unlike the "Lv.29" form GamePanelTranslate writes when a
    // level starts.
    EXPECT_EQ(text("LevelTxt"), "Lv. 31");
    EXPECT_EQ(text("ShareTxt"), "Share");
}

TEST(MenuTranslateStart, WritesEnglishOnlyWhenEnglishIsSelected) {
    // -1 means that nothing is stored. That case must end as a stored 0 with the English label,
    // just like a stored 0; with 1 the scene's own text is left alone.
    for (int stored : {-1, 0, 1}) {
        MenuWorld w;
        if (stored >= 0) w.prefs.setInt("Translate", stored);
        eng::Object* o = w.world.create("Labels");
        auto* label = w.world.create("Label", o)->add<eng::Text>();
        label->text = "scene text";
        auto* mt = o->add<trickery::MenuTranslate>();
        mt->OtsivTxt = label;
        w.frames(1);
        EXPECT_EQ(w.prefs.getInt("Translate", -1), stored == 1 ? 1 : 0);
        EXPECT_EQ(label->text, stored == 1 ? "scene text" : "Rate") << stored;
    }
}

TEST(ScrollMenuTitle, FollowsTheLanguageAtTheNextOpening) {
    MenuWorld w;
    eng::Object* o = w.world.create("Map");
    auto* title = o->add<eng::Text>();
    auto* map = o->add<trickery::ScrollMenu>();
    map->LevelsTxt = title;
    w.frames(1);
    EXPECT_EQ(title->text, "Levels");
    EXPECT_EQ(w.prefs.getInt("Translate", -1), 0);
    w.prefs.setInt("Translate", 1);
    // Storing a new language does not touch a title already written; it changes when UpdateUi()
    // runs, which stands here for the next opening.
    EXPECT_EQ(title->text, "Levels");
    map->UpdateUi();
    EXPECT_EQ(title->text, "Уровни");
}

TEST(Region, SelectingNotifiesOnlyOnChangeAndRepaintsEveryButton) {
    MenuWorld w;
    const eng::Color on{0, 1, 0, 1}, off{0.5f, 0.5f, 0.5f, 1};
    std::vector<trickery::RegionButton*> buttons;
    for (int id : {0, 1, 2}) {
        eng::Object* o = w.world.create("Region" + std::to_string(id));
        auto* img = o->add<eng::Image>();
        auto* b = o->add<trickery::RegionButton>();
        // The id, image and colours must be set before the first frame, in which the buttons paint
        // themselves for the stored region.
        b->ID = id;
        b->background = img;
        b->activeColor = on;
        b->passiveColor = off;
        buttons.push_back(b);
    }
    w.frames(1);
    int notified = 0;
    // The callback holds a reference to the local `notified`, so it has to be unsubscribed before
    // the test returns.
    int sub = trickery::RegionController::subscribe([&] { ++notified; });
    auto colour = [&](int i) { return buttons[i]->background->color; };
    EXPECT_EQ(colour(0), on);
    EXPECT_EQ(colour(1), off);
    // Nothing is stored yet, so region 0 counts as selected and clicking it is no change.
    buttons[0]->OnClick();
    EXPECT_EQ(notified, 0) << "the selected one changes nothing";
    buttons[2]->OnClick();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(w.prefs.getInt("RegionType"), 2);
    // Button 0 was not clicked, yet it must turn passive within button 2's click, as no frame runs
    // in between.
    EXPECT_EQ(colour(0), off);
    EXPECT_EQ(colour(2), on);
    trickery::RegionController::unsubscribe(sub);
    for (auto* b : buttons) w.world.destroy(&b->object());
    w.frames(1);
    // The subscriber list is static and outlives this world. With the test's own entry removed, it
    // is empty only if the destroyed buttons took theirs out too; one left behind would call into
    // a dead button.
    EXPECT_TRUE(trickery::RegionController::OnSelectRegion.empty());
}

}  // namespace
