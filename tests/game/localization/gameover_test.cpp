// The win panel's texts, sound switch and the panels it closes.
#include <gtest/gtest.h>

#include "../menu/menu_world.h"
#include "engine/audio.h"
#include "engine/render.h"
#include "localization/GameOverTranslate.h"

namespace {

using menutest::MenuWorld;

struct Case {
    int translate, sound;
    const char *win, *win2, *cont;
    // Whether the source should end up enabled: Sound 0 leaves it on, 1 switches it off.
    bool audio;
};

TEST(GameOverTranslateStart, WritesTheWinPanelOfScene7) {
    const Case cases[] = {
        {0, 0, "Congratulations!", "Level 7 completed", "Continue", true},
        {1, 1, "Поздравляем!", "Уровень 7 Пройден", "Дальше", false},
        {4, 0, "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.translate);
        MenuWorld w;
        ASSERT_TRUE(w.startLevel(7));
        w.prefs.setInt("Translate", c.translate);
        w.prefs.setInt("Sound", c.sound);
        eng::Object& panel = w.obj("WinPanel");
        // The shell's win panel carries its own source; the one GameOverTranslate switches.
        auto* source = panel.get<eng::AudioSource>();
        if (!source) source = panel.add<eng::AudioSource>();
        auto* t = panel.add<trickery::GameOverTranslate>();
        auto textOn = [&](const char* n) { return w.obj(n).get<eng::Text>(); };
        // Blanked first, so that the empty strings expected for language 4 show that nothing was
        // written, whatever words the scene came with.
        for (const char* n : {"WinText", "WinText2", "ContinueTxt", "ContinueTxt2"})
            textOn(n)->text = "";
        // The labels must be bound before the frame below, in which the component starts and
        // writes to them.
        t->WinText = textOn("WinText");
        t->WinText2 = textOn("WinText2");
        t->ContinueTxt = textOn("ContinueTxt");
        t->ContinueTxt2 = textOn("ContinueTxt2");
        w.obj("Main").setActive(true);
        panel.setActive(true);
        w.frames(1);
        EXPECT_EQ(textOn("WinText")->text, c.win);
        EXPECT_EQ(textOn("WinText2")->text, c.win2);
        EXPECT_EQ(textOn("ContinueTxt")->text, c.cont);
        EXPECT_EQ(textOn("ContinueTxt2")->text, c.cont);
        EXPECT_EQ(source->enabled(), c.audio);
        // activeSelf() reads the menu's own flag, so the menu itself must have been switched off;
        // hiding a parent would not be enough.
        EXPECT_FALSE(w.obj("MainMenu (1)").activeSelf());
    }
}

}  // namespace
