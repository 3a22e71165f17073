#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/text_layout.h"
#include "level_world.h"
#include "levels/WordTarget.h"

namespace trickery {
namespace {

// Every character 10 units wide, lines 20 apart: positions are easy to tell.
struct Monospace : eng::TextMetrics {
    float width(std::string_view text, float, bool) const override {
        float n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n * 10;
    }
    float lineHeight(float, bool) const override { return 20; }
};

// A task line 200 units wide under a canvas-like parent, and a target over one of its words.
struct TaskLine : leveltest::LevelWorld {
    Monospace mono;
    eng::Object* canvas = world.create("Canvas");
    eng::Object* line = world.create("textLevel", canvas);
    eng::Text* text = line->add<eng::Text>();
    eng::Object* target = world.create("WordSquare", line);
    eng::BoxCollider* box = target->add<eng::BoxCollider>();
    WordTarget* word = target->add<WordTarget>();

    TaskLine() {
        eng::setTextMetrics(&mono);
        canvas->setLocalScale({0.01f, 0.01f, 1});
        line->setLocalPosition({0, 300, 0});
        line->setRect(eng::RectShape{{200, 100}, {0.5f, 0.5f}});
        text->fontSize = 10;
        word->words = {"square", "квадрат"};
        word->padding = 5;
    }
    ~TaskLine() { eng::setTextMetrics(nullptr); }
    eng::Vec2 at() const { return target->localPosition().xy(); }
};

TEST(Level38_WordTarget, LiesOverTheWordAndFollowsTheTextIntoTheOtherLanguage) {
    TaskLine t;
    t.text->text = "a square here";  // 130 wide: "square" from -45 to 15
    t.frames(1);
    ASSERT_TRUE(t.word->placed());
    EXPECT_NEAR(t.at().x, -15, 1e-3);
    EXPECT_NEAR(t.at().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(t.box->size.x, 70);
    EXPECT_FLOAT_EQ(t.box->size.y, 30);
    EXPECT_TRUE(t.box->enabled());
    ASSERT_TRUE(t.target->rect());
    EXPECT_FLOAT_EQ(t.target->rect()->size.x, 70);

    // The language switch rewrites the line: two lines now, the word on the second.
    t.text->text = "найди этот квадрат";  // 180 wide: one line in 200
    t.frames(1);
    ASSERT_TRUE(t.word->placed());
    EXPECT_NEAR(t.at().x, 55, 1e-3);  // 180 wide from -90: "квадрат" from 20 to 90
    EXPECT_FLOAT_EQ(t.box->size.x, 80);

    t.line->setRect(eng::RectShape{{120, 100}, {0.5f, 0.5f}});  // narrower: it wraps
    t.frames(1);
    EXPECT_NEAR(t.at().x, 0, 1e-3);
    EXPECT_NEAR(t.at().y, -10, 1e-3);

    // A tap on the word hits the target.
    eng::Vec2 screen = t.screen(t.target->transformPoint({0, 0}));
    EXPECT_TRUE(t.target->screenPointInRect(screen));
}

TEST(Level38_WordTarget, TakesNoTouchesWhileTheTextLacksTheWord) {
    TaskLine t;
    t.text->text = "";
    t.frames(1);
    EXPECT_FALSE(t.word->placed());
    EXPECT_FALSE(t.box->enabled());
    EXPECT_FALSE(t.target->rect());
    t.text->text = "square";
    t.frames(1);
    EXPECT_TRUE(t.word->placed());
    EXPECT_TRUE(t.box->enabled());
    t.text->text = "circle";
    t.frames(1);
    EXPECT_FALSE(t.word->placed());
    EXPECT_FALSE(t.box->enabled());
}

}  // namespace
}  // namespace trickery
