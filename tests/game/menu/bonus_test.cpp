// The menu's video buttons never answer with silence: Bonus pressed while the video loads says
// so and the video follows, a press with no video to be had says that, in the player's language.
#include <gtest/gtest.h>

#include "menu/MenuButtons.h"
#include "menu_world.h"
#include "services/HouseAds.h"

namespace {

using menutest::MenuWorld;

/// Level 1 with its menu open, after the intro ran `introSeconds` with rewarded loads failing
/// or not.
struct MenuOpen {
    MenuWorld w;
    MenuOpen(bool failRewarded, double introSeconds, int translate = 0) {
        w.prefs.setInt("Translate", translate);
        std::string error;
        w.world.setSceneList(eng::readSceneList(w.world.assets(), &error));
        EXPECT_TRUE(w.world.loadSceneNow(0));
        auto* house = trickery::HouseAds::find(w.world);
        if (house) house->settings.failRewarded = failRewarded;
        w.seconds(introSeconds);
        EXPECT_TRUE(w.world.loadSceneNow(1));
        w.frames(2);
        w.obj("Main").setActive(true);
    }
    void press() {
        w.obj("MainMenu (1)").get<trickery::MenuButtons>()->ShowVideoByHint2();
        w.frames(1);
    }
    bool noticeUp() { return w.obj("BonusNotice").activeInHierarchy(); }
    std::string notice() { return w.obj("BonusNotice").get<eng::Text>()->text; }
    bool adUp() { return w.obj("AdPanel").activeSelf(); }
};

TEST(Bonus, NoVideoToBeHadSaysSoAndGoesAway) {
    struct Case {
        int translate;
        const char* loading;
        const char* none;
    };
    for (const Case& c : {Case{0, "The video is loading…", "No video right now. Try again later."},
                          Case{1, "Видео загружается…", "Видео пока нет. Попробуйте позже."}}) {
        SCOPED_TRACE(c.translate);
        MenuOpen m(true, 0.2, c.translate);
        m.press();
        EXPECT_TRUE(m.noticeUp());
        EXPECT_EQ(m.notice(), c.loading);
        m.w.seconds(1.1);
        EXPECT_TRUE(m.noticeUp());
        EXPECT_EQ(m.notice(), c.none);
        EXPECT_FALSE(m.adUp());
        m.w.seconds(3);
        EXPECT_FALSE(m.noticeUp()) << "the line hides itself";
        EXPECT_EQ(m.w.prefs.getInt("BrainX"), 0);
    }
}

TEST(Bonus, PressWhileLoadingShowsTheVideoOnceLoadedAndOnlyOnce) {
    MenuOpen m(false, 0.1);
    m.press();
    EXPECT_TRUE(m.noticeUp());
    EXPECT_FALSE(m.adUp());
    m.w.seconds(0.3);
    m.press();  // impatient: must not start the load over
    m.w.seconds(0.8);
    EXPECT_TRUE(m.adUp()) << "shown when the load that was under way ends";
    EXPECT_FALSE(m.noticeUp());
    m.w.seconds(5.5);
    EXPECT_FALSE(m.adUp());
    EXPECT_EQ(m.w.prefs.getInt("BrainX"), 1);
    EXPECT_EQ(m.w.count(R"("ev":"reward")"), 1);
}

TEST(Bonus, ALoadedVideoShowsAtOnceWithNoNotice) {
    MenuOpen m(false, 1.5);
    m.press();
    EXPECT_TRUE(m.adUp());
    EXPECT_FALSE(m.noticeUp());
}

TEST(Bonus, TheOtherVideoButtonSaysWhenItHasNoVideo) {
    MenuOpen m(false, 0.1);  // the manager's video is still loading
    auto* menu = m.w.obj("MainMenu (1)").get<trickery::MenuButtons>();
    menu->ShowVideoByHint();
    m.w.frames(1);
    EXPECT_FALSE(m.adUp());
    EXPECT_TRUE(m.noticeUp());
    EXPECT_EQ(m.notice(), "No video right now. Try again later.");
    m.w.seconds(3);
    EXPECT_FALSE(m.noticeUp());
    menu->ShowVideoByHint();
    m.w.frames(1);
    EXPECT_TRUE(m.adUp()) << "loaded by now";
    EXPECT_FALSE(m.noticeUp());
}

}  // namespace
