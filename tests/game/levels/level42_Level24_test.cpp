// Level 42's receiver: spread it to see its bolts up close, then answer exactly "17".
#include <gtest/gtest.h>

#include "engine/render.h"
#include "level_scene.h"
#include "level_world.h"
#include "levels/Level24.h"

namespace trickery {

namespace {

struct Receiver : leveltest::LevelWorld {
    eng::Object* receiver = solid("Receiver", {0, 0}, {4, 4});
    eng::Object* far = piece("Cube1", {}, receiver);
    eng::Object* close = piece("Cube2", {}, receiver);
    eng::InputField* field = world.create("inpF")->add<eng::InputField>();
    Level24* script = wire(receiver->add<Level24>());

    Receiver() {
        receiver->setLocalScale({0.5f, 0.5f, 1});
        script->Cube1 = far->ref();
        script->Cube2 = close->ref();
        script->inpF = field;
        frames(1);
    }
    float scale() const { return receiver->localScale().x; }
    /// Two fingers on the receiver spread 300 px apart, held until the scale reaches `reached`.
    void spreadUntil(float reached) {
        pxDown(0, {500, 960});
        pxDown(1, {580, 960});
        frames(2);
        pxMove(0, {390, 960});
        pxMove(1, {690, 960});
        for (int i = 0; i < 600 && scale() < reached; ++i) frames(1);
        up(0);
        up(1);
        frames(2);
    }
};

TEST(Level42_Level24, TheCloseUpIsHiddenAtTheStart) {
    Receiver level;
    EXPECT_TRUE(level.far->activeSelf());
    EXPECT_FALSE(level.close->activeSelf());
}

TEST(Level42_Level24, ASpreadShortOfTheSwitchShowsNoCloseUp) {
    Receiver level;
    level.spreadUntil(0.9f);
    float stopped = level.scale();
    level.run(2);
    EXPECT_FLOAT_EQ(level.scale(), stopped);
    EXPECT_FALSE(level.close->activeSelf());
    EXPECT_TRUE(level.far->activeSelf());
}

TEST(Level42_Level24, PastTheSwitchItGrowsAloneAndShowsTheCloseUp) {
    Receiver level;
    level.spreadUntil(Level24::kSwitchScale);
    EXPECT_TRUE(level.close->activeSelf());
    EXPECT_FALSE(level.far->activeSelf());
    level.run(3);
    EXPECT_NEAR(level.scale(), Level24::kFullScale, 0.01f);
    EXPECT_FALSE(level.won());  // growing wins nothing by itself
}

TEST(Level42_Level24, OnlyExactly17Wins) {
    struct Case {
        const char* typed;
        int translate;
        bool wins;
        const char* shown;
    };
    for (Case c : {Case{"17", 0, true, "17"}, Case{" 17", 0, false, "Wrong"},
                   Case{"17 ", 0, false, "Wrong"}, Case{"017", 0, false, "Wrong"},
                   Case{"4", 1, false, "Неверно"}, Case{"", 0, false, "Wrong"}}) {
        Receiver level;
        level.prefs.setInt("Translate", c.translate);
        level.field->setText(c.typed);
        level.script->End();
        level.run(1.9);
        EXPECT_EQ(level.won(), c.wins) << c.typed;
        EXPECT_EQ(level.field->text, c.shown) << c.typed;
    }
}

TEST(Level42_Level24, TheWinPanelComesAfter03And15Seconds) {
    Receiver level;
    level.field->setText("17");
    level.script->End();
    level.run(0.28);
    EXPECT_FALSE(level.marker->activeSelf());
    level.run(0.04);
    EXPECT_TRUE(level.marker->activeSelf());
    level.run(1.45);
    EXPECT_FALSE(level.won());
    level.run(0.04);
    EXPECT_TRUE(level.won());
}

// On the real scene: two fingers spread on the small receiver bring up the close-up, which
// stays clear of the answer field; the confirm button answers through the receiver's script.
TEST(Level42_Level24, TheRealReceiverSpreadsAndTheFieldAnswers) {
    leveltest::LevelScene s(42, {{"MaxLevel", 41}});
    // An even level may open with an interstitial once an earlier scene of this process has
    // loaded one; close it as a player would.
    if (s.active("AdCloseButton")) s.tap("AdCloseButton");
    s.spread("Receiver", 80, 380, 1.2);
    s.wait(2);
    EXPECT_TRUE(s.active("Cube2"));
    EXPECT_FALSE(s.active("Cube1"));
    eng::Object& receiver = s.obj("Receiver");
    EXPECT_NEAR(receiver.localScale().x, Level24::kFullScale, 0.01f);
    const float receiverBottom =
        receiver.localPosition().y - 200 * receiver.localScale().y;  // Cube2 is 400 tall
    const eng::Object& field = s.obj("inpF");
    EXPECT_GT(receiverBottom, field.localPosition().y + field.rect()->size.y / 2);

    auto& input = s.script<eng::InputField>("inpF");
    input.setText("017");
    s.tap("End");
    EXPECT_EQ(input.text, "Wrong");
    input.setText("17");
    s.tap("End");
    s.wait(2);
    EXPECT_TRUE(s.won());
}

}  // namespace

}  // namespace trickery
