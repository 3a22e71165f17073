/*
 * Plays the level map with simulated taps and drags and checks its sliding, locks, scrolling and
 * title. Most tests go through openMap, which loads a level, runs a frame, taps the map button and
 * waits half a second for the slide. Level flags are stored before that call, because the buttons
 * read them when the map first shows. Each world has its own preferences, so flags written by one
 * case don't reach the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LevelMapTestWorld.h"
#include "shell/ButtonLevelmenu.h"
#include "shell/Content.h"
#include "shell/GameManager2.h"

namespace {

using shelltest::MapWorld;

// The value is relative to the parent, so a button's y has to be added to the list's own y to get
// its place in the view.
float localY(MapWorld& m, const std::string& name) {
    return m.any(name)->localPosition().y;
}

TEST(LevelMap, HiddenWhenTheLevelStartsAndSlidesInAndOut) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(3));
    m.frames(1);
    eng::Object* map = m.any("Scroll View");
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->activeSelf());
    // The static reference must already be filled after one frame, although the map is inactive by
    // then.
    EXPECT_EQ(trickery::GameManager2::ScrollLevels.get(), map);

    m.tap(m.screenOf("MapButton"));
    EXPECT_TRUE(map->activeSelf());
    m.seconds(0.5);
    EXPECT_FLOAT_EQ(map->localPosition().x, 0);
    // The game panel and the map shift together by 1080: the panel goes from 0 to -1080 while the
    // map comes from 1080 to 0.
    EXPECT_FLOAT_EQ(m.any("GamePanel")->localPosition().x, -1080);

    m.tap(m.screenOf("MapCloseButton"));
    m.seconds(0.5);
    EXPECT_TRUE(map->activeSelf()) << "closing only moves the map out of view";
    EXPECT_FLOAT_EQ(map->localPosition().x, 1080);
    EXPECT_FLOAT_EQ(m.any("GamePanel")->localPosition().x, 0);
}

TEST(LevelMap, ButtonsStartOnlyWhenTheMapFirstShows) {
    MapWorld m;
    ASSERT_TRUE(m.w().loadSceneNow(1));
    m.frames(3);
    EXPECT_FALSE(m.prefs.hasKey("level2")) << "a hidden map reads no flags";
    m.tap(m.screenOf("MapButton"));
    // The tap runs two frames, enough for the buttons to start; starting is what writes "false"
    // for a level without a flag.
    EXPECT_EQ(m.prefs.getString("level2"), "false");
}

// One row for level 5: the flag before the map opens, whether its lock shows, the flag afterwards
// and whether a tap loads the level. Only the absent flag is rewritten; unknown text such as "1"
// is kept but counts as locked.
struct FlagCase {
    std::optional<std::string> stored;  // nullopt: absent
    bool locked;
    std::string afterStart;
    bool opens;
};

TEST(LevelMap, LockAndClickFollowTheExactFlag) {
    const FlagCase cases[] = {
        {std::nullopt, true, "false", false},
        {"false", true, "false", false},
        {"true", false, "true", true},
        {"True", true, "True", false},  // only the exact lower-case word opens a level
        {"1", true, "1", false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        MapWorld m;
        if (c.stored) m.prefs.setString("level5", *c.stored);
        ASSERT_TRUE(m.openMap(1));
        EXPECT_EQ(m.any("Lock5")->activeSelf(), c.locked);
        EXPECT_EQ(m.prefs.getString("level5"), c.afterStart);
        EXPECT_FALSE(m.any("Lock1")->activeSelf()) << "the current level is always open";

        m.tap(m.screenOf("LevelButton5"));
        // A refused tap leaves the player in level 1, where the map was opened.
        EXPECT_EQ(m.w().sceneIndex(), c.opens ? 5 : 1);
    }
}

TEST(LevelMap, EnteredLevelsAreOpenAndLoadTheirScene) {
    MapWorld m;
    for (int n = 1; n <= 5; ++n) m.prefs.setString("level" + std::to_string(n), "true");
    ASSERT_TRUE(m.openMap(5));
    // Flags 1 to 5 are set, so locks 6 and 7 must show while 1 to 5 must not.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(m.any("Lock" + std::to_string(n))->activeSelf(), n > 5) << n;
    EXPECT_EQ(m.any("LevelButton3/Number")->get<eng::Text>()->text, "3");
    m.tap(m.screenOf("LevelButton3"));
    EXPECT_EQ(m.w().sceneIndex(), 3);
}

TEST(LevelMap, OpensAtTheCurrentLevelWithItsFrame) {
    for (int level : {1, 12, 33, 60}) {
        SCOPED_TRACE(level);
        MapWorld m;
        ASSERT_TRUE(m.openMap(level));
        const std::string button = "LevelButton" + std::to_string(level);
        // The whole world is searched, so a frame left active on a second button would raise the
        // count above 1.
        int frames = 0;
        m.w().forEachObject([&](eng::Object& o) {
            if (o.name() == "ic_pink_frame_lvl" && o.activeSelf()) {
                ++frames;
                EXPECT_EQ(o.parent()->name(), button);
            }
        });
        EXPECT_EQ(frames, 1);

        auto* list = m.any("Content")->get<trickery::Content>();
        // Within the list's limits the button rests exactly 600 below the top of the view.
        if (level == 12 || level == 33) {
            // A button at local y -2000, for example, needs the list at 1400. Levels 1 and 60 are
            // left out because the list's limits can keep them from this position.
            EXPECT_FLOAT_EQ(list->object().localPosition().y + localY(m, button), -600);
        }
        // Gives a list placed outside its limits time to ease back before the range is checked.
        m.seconds(1);
        float y = list->object().localPosition().y;
        EXPECT_GE(y, list->minY);
        EXPECT_LE(y, list->maxY);
        eng::Object* view = m.any("Viewport");
        EXPECT_TRUE(view->screenPointInRect(m.screenOf(button))) << "the level is in view";
    }
}

TEST(LevelMap, DraggingScrollsWithoutOpeningALevel) {
    MapWorld m;
    // Levels up to 20 are opened so that a drag mistaken for a click would really change the
    // scene.
    for (int n = 1; n <= 20; ++n) m.prefs.setString("level" + std::to_string(n), "true");
    ASSERT_TRUE(m.openMap(12));
    eng::Object* content = m.any("Content");
    float before = content->localPosition().y;

    m.drag(m.screenOf("LevelButton12"), -300);
    EXPECT_EQ(m.w().sceneIndex(), 12) << "a drag that ends on an open button is no click";
    // Screen y grows downward and local y upward, so a drag of -300 raises the list by 300.
    EXPECT_NEAR(content->localPosition().y - before, 300, 1);

    // Pulling past the top stops at the limit and a plain tap still opens a level.
    m.drag(m.screenOf("LevelButton12"), 2000);
    // Lets the list settle, since the comparison with minY is exact.
    m.seconds(1);
    EXPECT_FLOAT_EQ(content->localPosition().y, content->get<trickery::Content>()->minY);
    m.tap(m.screenOf("LevelButton2"));
    EXPECT_EQ(m.w().sceneIndex(), 2);
}

TEST(LevelMap, ListEasesBackInsideItsLimits) {
    MapWorld m;
    ASSERT_TRUE(m.openMap(1));  // level 1's resting place leaves space above the list
    auto* list = m.any("Content")->get<trickery::Content>();
    m.seconds(1);
    EXPECT_FLOAT_EQ(list->object().localPosition().y, list->minY);
    m.tap(m.screenOf("MapCloseButton"));
    m.seconds(0.5);
    m.tap(m.screenOf("MapButton"));
    m.seconds(0.5);
    EXPECT_FLOAT_EQ(list->object().localPosition().y, list->minY) << "placed only once";
}

TEST(LevelMap, TitleIsRefreshedEachTimeTheMapOpens) {
    MapWorld m;
    m.prefs.setInt("Translate", 1);
    ASSERT_TRUE(m.openMap(4));
    EXPECT_EQ(m.any("LevelsTxt")->get<eng::Text>()->text, "Уровни");
    m.tap(m.screenOf("MapCloseButton"));
    m.seconds(0.5);
    // The language changes while the map is out of view but still active, so the new title has to
    // come from the act of opening, not from a second start.
    m.prefs.setInt("Translate", 0);
    m.tap(m.screenOf("MapButton"));
    EXPECT_EQ(m.any("LevelsTxt")->get<eng::Text>()->text, "Levels");
}

}  // namespace
