/*
 * Loads scenes into a MapWorld, lets GamePanelTranslate fill the panel and compares its texts with
 * what the stored "Translate" value calls for: 0 gives English, 1 Russian. When a scene starts,
 * the component reads that value, so it must be stored before the scene loads. On a running level
 * a change takes effect through UpdateUi(), which the later tests call directly, also in scenes
 * that have no level.
 */
#include "localization/GamePanelTranslate.h"

#include <gtest/gtest.h>

#include <string>

#include "../shell/LevelMapTestWorld.h"

namespace {

using shelltest::MapWorld;

std::string textOf(MapWorld& m, const std::string& name) {
    // The named object must exist and carry an eng::Text.
    return m.any(name)->get<eng::Text>()->text;
}

struct Shown {
    std::string number, task, label, hint;
};

Shown shown(MapWorld& m) {
    return {textOf(m, "LevelTxt"), textOf(m, "textLevel"), textOf(m, "BrainConf"),
            textOf(m, "BrainText")};
}

struct Case {
    int scene;
    int translate;
    Shown expected;
};

TEST(GamePanelTranslate, WritesTheLevelsTextsInTheStoredLanguage) {
    const Case cases[] = {
        {1, 0, {"Lv.1", "Catch all the midges", "Hint", "Do it yourself"}},
        {1, 1, {"Ур.1", "Поймайте всех мух", "Подсказка", "Справляйся сам"}},
        {29, 0, {"Lv.29", "Flip the triangle", "Hint", "two coins are enough"}},
        {60,
         1,
         {"Ур.60", "Сделайте из купюры 200, купюру  2000", "Подсказка",
          "найдите еще один 0 на экране"}},
        {58, 0, {"Lv.58", "Get the biggest weight", "Hint", "put the question text on the scale "}},
        // Any other language value writes nothing: the scene's own texts stay.
        {7, 2, {"-", "-", "-", "-"}},
        {7, -1, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " language " +
                     std::to_string(c.translate));
        MapWorld m;
        m.prefs.setInt("Translate", c.translate);
        ASSERT_TRUE(m.w().loadSceneNow(c.scene));
        m.frames(1);
        Shown s = shown(m);
        EXPECT_EQ(s.number, c.expected.number);
        EXPECT_EQ(s.task, c.expected.task);
        EXPECT_EQ(s.label, c.expected.label);
        EXPECT_EQ(s.hint, c.expected.hint);
    }
}

TEST(GamePanelTranslate, UpdateUiFollowsALanguageChangeAtOnce) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(22));
    m.frames(1);
    // The tables count from 0 and the levels from 1, so scene 22 reads entry 21.
    EXPECT_EQ(textOf(m, "BrainText"), trickery::GamePanelTranslate::Brain[21]);
    m.prefs.setInt("Translate", 1);
    // No frame runs after the change, so the texts must be rewritten within this call.
    m.any("GamePanel")->get<trickery::GamePanelTranslate>()->UpdateUi();
    EXPECT_EQ(textOf(m, "BrainText"), "подними ведро пальцем");
    EXPECT_EQ(textOf(m, "textLevel"), "Подними воду");
    EXPECT_EQ(textOf(m, "LevelTxt"), "Ур.22");
}

TEST(GamePanelTranslate, ScenesWithoutALevelGetNoText) {
    // Scene number minus one would be index -1 for scene 0 and 60 for scene 61; neither has a
    // level text, so the "-" must survive.
    for (int scene : {0, 61}) {
        SCOPED_TRACE(scene);
        MapWorld m;
        ASSERT_TRUE(m.w().loadSceneNow(scene));
        eng::Object* o = m.w().create("Panel");
        o->add<eng::Text>()->text = "-";
        auto* t = o->add<trickery::GamePanelTranslate>();
        t->TextLevel = o->get<eng::Text>();
        t->UpdateUi();
        EXPECT_EQ(o->get<eng::Text>()->text, "-");
    }
}

}  // namespace
