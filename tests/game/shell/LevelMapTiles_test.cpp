// The level map as a desktop player meets it: locked tiles still say which level they are, and
// a mouse wheel over the list scrolls it, within its limits.
#include <gtest/gtest.h>

#include <string>

#include "LevelMapTestWorld.h"
#include "engine/render.h"
#include "shell/ButtonLevelmenu.h"
#include "shell/Content.h"

namespace {

using shelltest::MapWorld;

/// Index in the draw list of the first item that is the text `text` or the art `art` drawn at
/// the centre of `tile`; -1 when none is.
int drawnAt(MapWorld& m, const std::string& tile, const std::string* text, const char* art) {
    eng::Vec2 c = m.any(tile)->transformPoint({0, 0});
    const auto& items = m.w().drawList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const eng::DrawItem& d = items[i];
        if (std::abs(d.center.x - c.x) > 0.2f || std::abs(d.center.y - c.y) > 0.2f) continue;
        if (text && d.text && *d.text == *text) return static_cast<int>(i);
        if (art && d.art && d.art->find(art) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

TEST(LevelMapTiles, LockedTilesShowTheirNumberDimmedOverTheLock) {
    MapWorld m;
    for (int n = 1; n <= 3; ++n) m.prefs.setString("level" + std::to_string(n), "true");
    ASSERT_TRUE(m.openMap(3));
    for (int n : {2, 4, 9}) {
        SCOPED_TRACE(n);
        const std::string tile = "LevelButton" + std::to_string(n);
        const bool locked = n > 3;
        ASSERT_EQ(m.any("Lock" + std::to_string(n))->activeSelf(), locked);
        auto* number = m.any(tile + "/Number")->get<eng::Text>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text, std::to_string(n));
        int text = drawnAt(m, tile, &number->text, nullptr);
        ASSERT_GE(text, 0) << "the number is drawn";
        if (!locked) {
            EXPECT_FLOAT_EQ(number->color.a, 1);
            continue;
        }
        EXPECT_LT(number->color.a, 1) << "dimmed while locked";
        EXPECT_GT(number->color.a, 0.3f) << "but readable";
        int lock = drawnAt(m, tile, nullptr, "level_tile");
        ASSERT_GE(lock, 0);
        EXPECT_GT(text, lock) << "drawn over the locked tile, not hidden under it";
        EXPECT_EQ(drawnAt(m, tile, nullptr, "level_lock"), -1)
            << "the padlock sits in a corner, off the number";
    }
}

TEST(LevelMapTiles, MouseWheelScrollsTheListWithinItsLimits) {
    MapWorld m;
    ASSERT_TRUE(m.openMap(12));
    m.seconds(1);
    auto* list = m.any("Content")->get<trickery::Content>();
    eng::Object& content = list->object();
    const eng::Vec2 over = m.screenOf("LevelButton12");
    const float start = content.localPosition().y;

    m.w().input().feedWheel(over, 240);  // two notches toward the later levels
    m.frames(1);
    EXPECT_NEAR(content.localPosition().y - start, 240, 1) << "the list moves up under the view";
    m.w().input().feedWheel(over, -120);
    m.frames(1);
    EXPECT_NEAR(content.localPosition().y - start, 120, 1);
    m.seconds(0.5);
    EXPECT_NEAR(content.localPosition().y - start, 120, 1) << "and stays where the wheel left it";

    m.w().input().feedWheel(over, -100000);
    m.frames(1);
    EXPECT_FLOAT_EQ(content.localPosition().y, list->minY);
    m.w().input().feedWheel(over, 100000);
    m.frames(1);
    EXPECT_FLOAT_EQ(content.localPosition().y, list->maxY);
    EXPECT_EQ(m.w().sceneIndex(), 12) << "scrolling opens no level";
}

TEST(LevelMapTiles, WheelAwayFromTheMapMovesNothing) {
    MapWorld m;
    ASSERT_TRUE(m.openMap(12));
    m.seconds(1);
    eng::Object& content = *m.any("Content");
    const float start = content.localPosition().y;
    m.w().input().feedWheel({540, 40}, 240);  // over the map's title bar
    m.frames(1);
    EXPECT_FLOAT_EQ(content.localPosition().y, start);

    m.tap(m.screenOf("MapCloseButton"));
    m.seconds(0.5);
    m.w().input().feedWheel({540, 960}, 240);  // the map stays active off screen
    m.frames(1);
    EXPECT_FLOAT_EQ(content.localPosition().y, start);
}

}  // namespace
