// Level 60 on its real scene: the label loses its last 0 to the loose "0", which lies where that
// digit was drawn, in both languages and after switching twice; it joins the 200 only there.
#include "levels/Level60.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/text_layout.h"
#include "level_scene.h"
#include "levels/Level60Txt.h"
#include "menu/MenuButtons.h"

namespace trickery {
namespace {

// The preference picks the language before the scene loads: 0 gives the "Lv." label, 1 the "Ур."
// one. The first frames run here, so each test starts with the label already cut.
struct Note : leveltest::LevelScene {
    explicit Note(int translate = 0) : LevelScene(60, {{"Translate", translate}}) { frames(3); }
    std::string label() { return obj("LevelTxt").get<eng::Text>()->text; }
    MenuButtons& menu() { return script<MenuButtons>("MainMenu (1)"); }
    eng::Vec3 zero() { return obj("Zero").position(); }
    // Where the last character of `full` would stand in the label, in world units.
    eng::Vec2 lastDigitOf(const std::string& full) {
        // Lays out the uncut text with the label's own font size, style, alignment and rectangle,
        // because the label on screen no longer holds the digit to measure.
        eng::Object& holder = obj("LevelTxt");
        const eng::Text& t = *holder.get<eng::Text>();
        eng::TextSetting s;
        s.text = full;
        s.px = t.fontSize;
        s.bold = t.bold;
        s.align = t.align;
        s.wrap = t.wrap;
        s.rectMin = holder.rect()->min();
        s.rectMax = holder.rect()->max();
        // The range counts bytes: "Ур.60" has 7 in UTF-8, two for each Cyrillic letter, and its
        // final 0 is byte 6 to 7. `full` must not be empty.
        auto box = eng::rangeBox(s, full.size() - 1, full.size());
        EXPECT_TRUE(box.has_value());
        // The box is in the label's local space, while zero() gives a world position. Without a
        // box the failure is already recorded, and the label's origin stands in.
        return holder.transformPoint(box ? box->center() : eng::Vec2{});
    }
    void expectZeroOver(const std::string& full) {
        eng::Vec2 spot = lastDigitOf(full);
        EXPECT_NEAR(zero().x, spot.x, 1e-3) << full;
        EXPECT_NEAR(zero().y, spot.y, 1e-3) << full;
    }
};

TEST(Level60_Level60, CutIsOnlyForATrailingZero) {
    EXPECT_EQ(Level60Txt::cut("Lv.60"), "Lv.6");
    EXPECT_EQ(Level60Txt::cut("Lv. 60"), "Lv. 6");
    EXPECT_EQ(Level60Txt::cut("Ур.60"), "Ур.6");
    EXPECT_EQ(Level60Txt::cut("Lv.6"), "Lv.6") << "never cut twice";
    EXPECT_EQ(Level60Txt::cut(""), "");
}

TEST(Level60_Level60, TheLabelLosesItsZeroToThePieceInBothLanguages) {
    // A fresh scene for each language checks the cut made at the start, without a switch.
    for (auto [translate, full] : {std::pair{0, "Lv.60"}, std::pair{1, "Ур.60"}}) {
        Note s(translate);
        EXPECT_EQ(s.label(), Level60Txt::cut(full));
        s.expectZeroOver(full);
    }
}

TEST(Level60_Level60, SwitchingTheLanguageTwiceLeavesOneZeroOverTheLastDigit) {
    Note s;
    s.menu().Russia();
    s.frames(1);
    EXPECT_EQ(s.label(), "Ур.6");
    s.expectZeroOver("Ур.60");
    s.menu().English();
    s.frames(1);
    // The space moves the last digit, so the piece has to follow to a new spot, not return to its
    // first one.
    EXPECT_EQ(s.label(), "Lv. 6") << "the switch's wider form, cut";
    s.expectZeroOver("Lv. 60");
    s.menu().Russia();
    s.frames(1);
    EXPECT_EQ(s.label(), "Ур.6");
    s.expectZeroOver("Ур.60");
    // It still joins the note after all that.
    s.drag("Zero", "NoteZone", 0.5);
    s.wait(1);
    EXPECT_TRUE(s.marker());
    EXPECT_TRUE(s.active("Face2000"));
}

TEST(Level60_Level60, AZeroTakenAwayStaysPutThroughASwitch) {
    Note s;
    s.drag("Zero", eng::Vec2{540, 1500}, 0.5);
    // Taken after the drop, so the checks below compare against where the player left the piece,
    // not where the label would put it.
    eng::Vec3 left = s.zero();
    s.menu().Russia();
    s.frames(2);
    EXPECT_EQ(s.label(), "Ур.6") << "no second 0 in the label";
    EXPECT_NEAR(s.zero().x, left.x, 1e-4);
    EXPECT_NEAR(s.zero().y, left.y, 1e-4);
    // Longer than the 2.6 s in which a joined zero wins in the next test, so a wrongly started
    // join would show.
    s.wait(3);
    EXPECT_FALSE(s.marker());
    EXPECT_TRUE(s.active("Face200"));
}

TEST(Level60_Level60, JoinThenTransformationOnceThenMarkerAndPanel) {
    Note s;
    s.drag("Zero", "NoteZone", 0.5);
    EXPECT_FALSE(s.marker());
    // The marker has to come within a second of the drop while the win panel is still to follow;
    // 1.6 s later the level must be won.
    s.wait(1.0);
    EXPECT_TRUE(s.marker());
    EXPECT_TRUE(s.script<Level60>("Zero").b);
    EXPECT_FALSE(s.won());
    s.wait(1.6);
    EXPECT_TRUE(s.won());
}

}  // namespace
}  // namespace trickery
