// The task line is drawn at the largest size at which it fits its panel: the long Russian lines
// of levels 38, 41 and 50 on two lines at a smaller size, the others at the panel's own size.
#include <gtest/gtest.h>

#include "../levels/level_scene.h"
#include "engine/render.h"
#include "engine/text_fit.h"

namespace {

TEST(TextBestFit, EveryTaskLineFitsItsPanelInBothLanguages) {
    struct Case {
        int level, translate;
        bool smaller;  // than the panel's own 64
    };
    const Case cases[] = {
        {38, 1, true}, {41, 1, true}, {50, 1, true}, {38, 0, false}, {50, 0, false}, {5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", Translate " << c.translate);
        leveltest::LevelScene s(c.level, {{"Translate", c.translate}});
        s.frames(1);
        eng::Object& line = s.obj("textLevel");
        const eng::Text& text = *line.get<eng::Text>();
        EXPECT_EQ(eng::textBoxProblems(line, text, text.fontSize), std::vector<std::string>{});
        EXPECT_EQ(text.fontSize < 64, c.smaller) << text.fontSize;
    }
}

TEST(TextBestFit, ALanguageSwitchRefitsTheNewLine) {
    leveltest::LevelScene s(50, {{"Translate", 0}});
    s.frames(1);
    const eng::Text& text = *s.obj("textLevel").get<eng::Text>();
    EXPECT_EQ(text.fontSize, 64);
    s.tap("MenuButton");
    s.wait(0.5);
    s.tap("LanguageButton");
    s.frames(1);
    EXPECT_EQ(text.text, "Посчитай, сколько квадратов на этом рисунке");
    EXPECT_LT(text.fontSize, 64);
    EXPECT_TRUE(eng::textBoxProblems(s.obj("textLevel"), text, text.fontSize).empty());
}

}  // namespace
