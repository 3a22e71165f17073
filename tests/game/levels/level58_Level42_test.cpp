// Level 58's scale: weights count from their first touch of the scale, held or not, until they
// leave it; exactly 10 wins and the display then stays at "10". The question text is one of
// the weights and shows the task line's words.
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_world.h"
#include "levels/Level42.h"
#include "levels/Level42Drag.h"
#include "levels/Level42Question.h"

namespace trickery {
namespace {

// The weights touch ScalePan, an object apart from the Scale that carries the script. Taking
// positions as centres, the pan covers x from -1.5 to 1.5 and y from -2.25 to -1.75, which the
// helpers below rely on.
struct Scale : leveltest::LevelWorld {
    eng::Object* scale = piece("Scale", {0, -3});
    eng::Object* display = piece("KG", {}, scale);
    eng::Text* kg = display->add<eng::Text>();
    Level42* script = wire(scale->add<Level42>());
    eng::Object* pan = solid("ScalePan", {0, -2}, {3, 0.5f}, "Player");

    Scale() {
        // Set before the first frame, so the script has its display from its first update on.
        script->KG = kg;
        frames(1);
    }
    eng::Object* weight(float kg, eng::Vec2 at) {
        eng::Object* w = solid("Weight", at, {0.4f, 0.4f});
        auto* drag = w->add<Level42Drag>();
        drag->KGgm = kg;
        // The height a released weight settles at; it lies within the pan's span, so a settled
        // weight still touches the pan.
        drag->PosY = -1.9f;
        frames(1);
        return w;
    }
    // Places the weight straight on the pan, with no finger involved; the three frames give the
    // contact time to reach the script and the display.
    void put(eng::Object* w, float x) {
        moveTo(*w, {x, -2});
        frames(3);
    }
    // Keeps x and raises the weight to y = 2, well clear of the pan, so that it stops counting.
    void lift(eng::Object* w) {
        moveTo(*w, {w->localPosition().x, 2});
        frames(3);
    }
    std::string shown() const { return kg->text; }
};

TEST(Level58_Level42, ExactlyTenWins) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        const char* shown;
        bool wins;
    };
    const Case cases[] = {
        {"3 + 7", {3, 7}, "10", true},        {"4 + 7", {4, 7}, "11", false},
        {"4 + 5", {4, 5}, "9", false},        {"4 + 5 + 7", {4, 5, 7}, "16", false},
        {"2.5 + 7", {2.5f, 7}, "9.5", false},
    };
    for (const Case& c : cases) {
        Scale level;
        // Weights 0.4 wide, placed 0.6 apart, stay clear of each other: three of them lie at -1,
        // -0.4 and 0.2.
        float x = -1;
        for (float kg : c.weights) {
            level.put(level.weight(kg, {x, 3}), x);
            x += 0.6f;
        }
        // The losing sums get the same time as the winning one, so a late win would show up too.
        level.run(2.5);
        EXPECT_EQ(level.shown(), c.shown) << c.name;
        EXPECT_EQ(level.won(), c.wins) << c.name;
    }
}

TEST(Level58_Level42, FourThenSevenWinsOnlyWhenTheFourMakesWayForAThree) {
    Scale level;
    eng::Object* four = level.weight(4, {-1, 3});
    eng::Object* seven = level.weight(7, {1, 3});
    eng::Object* three = level.weight(3, {0, 3});
    level.put(four, -1);
    level.put(seven, 1);
    EXPECT_EQ(level.shown(), "11");
    level.lift(four);
    EXPECT_EQ(level.shown(), "7");
    level.put(three, 0);
    EXPECT_EQ(level.shown(), "10");
    level.run(2.5);
    EXPECT_TRUE(level.won());
    // With the seven gone only 3 lies on the scale, yet the display has to keep the winning "10".
    level.lift(seven);  // after the win the display stays, and nothing wins twice
    level.put(seven, 1);
    level.run(3);
    EXPECT_EQ(level.shown(), "10");
}

TEST(Level58_Level42, AHeldWeightCountsAndADroppedOneSettlesOnTheScale) {
    Scale level;
    eng::Object* w = level.weight(4, {0, 3});
    level.pxDown(0, level.screen({0, 3}));
    level.frames(1);
    auto* drag = w->get<Level42Drag>();
    EXPECT_TRUE(drag->isTouch);
    // The finger carries the weight here, whereas put() moves it without a touch.
    level.pxMove(0, level.screen({0, -2}));
    level.frames(20);  // still held over the scale
    EXPECT_EQ(level.shown(), "4");
    EXPECT_FALSE(drag->isMoving());
    level.up(0);
    level.frames(3);
    EXPECT_TRUE(drag->isMoving());
    level.run(2);
    // The finger let go at y = -2; the tolerance of 0.01 tells a weight that settled at -1.9 from
    // one left lying there.
    EXPECT_NEAR(w->localPosition().y, -1.9f, 0.01f);
    EXPECT_EQ(level.shown(), "4");  // settled inside the scale's area: still counted
}

TEST(Level58_Level42, WholeNumbersShowWithoutDecimals) {
    EXPECT_EQ(Level42::numberText(10), "10");
    EXPECT_EQ(Level42::numberText(0), "0");
    EXPECT_EQ(Level42::numberText(-4), "-4");
    EXPECT_EQ(Level42::numberText(3.5f), "3.5");
}

TEST(Level58_Level42, TheQuestionShowsTheTaskLineAndHidesIt) {
    leveltest::LevelWorld level;
    eng::Object* line = level.piece("textLevel", {0, 4});
    eng::Text* task = line->add<eng::Text>();
    task->text = "Get the biggest weight";
    eng::Object* copy = level.piece("QuestionText", {0, 4});
    eng::Text* words = copy->add<eng::Text>();
    copy->add<Level42Question>();
    level.frames(1);
    EXPECT_EQ(words->text, "Get the biggest weight");
    // Only the alpha drops to 0: the task line keeps its text, which the copy must go on following
    // when it changes below.
    EXPECT_EQ(task->color.a, 0);
    task->text = "Набери самый большой вес";  // the language switched
    level.frames(1);
    EXPECT_EQ(words->text, "Набери самый большой вес");
}

}  // namespace
}  // namespace trickery
