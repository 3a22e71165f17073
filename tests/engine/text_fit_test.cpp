// The text fit check: a text that overflows its box, or runs under a control or into a text
// beside it, is reported by object and words; alternatives and joined texts are not.
#include "engine/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "test_world.h"

namespace {

using enginetest::TestWorld;

// Every character half the font size wide, lines 1.25 font sizes apart.
struct Monospace : eng::TextMetrics {
    float width(std::string_view text, float px, bool) const override {
        float n = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a multi-byte character counts once.
        // At the font size of 20 used here each character is 10 wide, which makes "abcdefghij"
        // 100.
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n * px / 2;
    }
    float lineHeight(float px, bool) const override { return px * 1.25f; }
};

// The cases fill this aggregate by position, so reordering fields or inserting one in the middle
// silently changes what they mean. Trailing fields may be left out and keep their defaults.
struct Piece {
    const char* name;
    // The position is the centre of the box: a 40 wide piece at x = 45 covers 25 to 65.
    eng::Vec2 pos, rect;
    const char* text = nullptr;  // a Text of font size 20, else a Button
    eng::TextAlign align = eng::TextAlign::Center;
    bool wrap = true, active = true;
    float alpha = 1;
};

// Builds one object from its piece. The parent may be null, as in the last test, which makes an
// object without a panel above it.
eng::Object* add(eng::World& w, eng::Object* parent, const Piece& p) {
    eng::Object* o = w.create(p.name, parent);
    o->setLocalPosition({p.pos.x, p.pos.y, 0});
    o->setRect(eng::RectShape{p.rect});
    if (p.text) {
        auto* t = o->add<eng::Text>();
        t->text = p.text;
        t->fontSize = 20;
        t->align = p.align;
        t->wrap = p.wrap;
        // Only the alpha is set; 0 gives a text that is active yet invisible, a different case
        // from an inactive one.
        t->color.a = p.alpha;
    } else {
        o->add<eng::Button>();
    }
    o->setActive(p.active);
    return o;
}

// Lays the pieces out as siblings under one "Panel", in a fresh world so that no case sees
// another's objects, and flattens each problem to one string: path, quoted text, complaint.
std::vector<std::string> problemsOf(const std::vector<Piece>& pieces) {
    TestWorld w;
    eng::Object* panel = w.world.create("Panel");
    for (const Piece& p : pieces) add(w.world, panel, p);
    std::vector<std::string> out;
    // Without recorded places the check reads the objects where they stand now.
    for (const eng::TextFitProblem& p : eng::checkTextFit(w.world, Monospace{}))
        out.push_back(p.path + " \"" + p.text + "\": " + p.what);
    return out;
}

using eng::TextAlign;
using Lines = std::vector<std::string>;

TEST(TextFit, ReportsWhatOverflowsItsBoxOrRunsIntoItsNeighbours) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        Lines problems;
    };
    // A line has to stay strictly inside its box to avoid wrapping. In a box 80 wide, eight
    // characters are exactly 80, so seven stay: "abcdefg|hij". In one 50 wide, "aa bb" is exactly
    // 50, so each word takes its own line, and the height is three steps of 25 plus a last line of
    // 20, which is 95. A right-aligned text that meets a left-aligned one may touch it: "7" ends
    // at 0 where "/10" starts. Moved 10 to the right, it overlaps by 10 and is reported.
    const Case cases[] = {
        {"a text that fits", {{"T", {0, 0}, {200, 40}, "fits well"}}, {}},
        {"a line wider than its box (not wrapped)",
         {{"T", {0, 0}, {80, 40}, "abcdefghij", TextAlign::Center, false}},
         {"Panel/T \"abcdefghij\": is 100 wide in its 80 wide box"}},
        {"a word wider than its box, cut where it no longer fits",
         {{"T", {0, 0}, {80, 100}, "abcdefghij"}},
         {"Panel/T \"abcdefghij\": breaks inside the word \"abcdefg|hij\" (it is wider than "
          "its 80 wide box)"}},
        {"more lines than the height holds",
         {{"T", {0, 0}, {50, 40}, "aa bb cc dd"}},
         {"Panel/T \"aa bb cc dd\": takes 4 lines, 95 high, in its 40 high box"}},
        // "hello world" is 110 wide, centred: it reaches x = 55; the button starts at 25.
        {"a line under a sibling control",
         {{"Label", {0, 0}, {200, 40}, "hello world"}, {"Close", {45, 0}, {40, 40}}},
         {"Panel/Label \"hello world\": runs under its sibling control \"Close\" (30 x 20 "
          "overlap)"}},
        {"a control beside the line, not under it",
         {{"Label", {0, 0}, {200, 40}, "hello world"}, {"Close", {80, 0}, {40, 40}}},
         {}},
        // "abc" ends at -25, "def" starts at -20: closer than a space (10).
        {"two sibling texts closer than a space",
         {{"A", {-40, 0}, {60, 40}, "abc"}, {"B", {-5, 0}, {60, 40}, "def"}},
         {"Panel/A \"abc\": runs into its sibling text \"B\" \"def\" (5 apart, less than a "
          "space)"}},
        {"two sibling texts a space apart",
         {{"A", {-40, 0}, {60, 40}, "abc"}, {"B", {5, 0}, {60, 40}, "def"}},
         {}},
        {"two sibling texts on different lines",
         {{"A", {-40, 0}, {60, 40}, "abc"}, {"B", {-5, 40}, {60, 40}, "def"}},
         {}},
        {"a right-aligned number and a left-aligned unit set to read on",
         {{"N", {-50, 0}, {100, 40}, "7", TextAlign::Right},
          {"U", {50, 0}, {100, 40}, "/10", TextAlign::Left}},
         {}},
        {"... that overlap all the same",
         {{"N", {-40, 0}, {100, 40}, "7", TextAlign::Right},
          {"U", {50, 0}, {100, 40}, "/10", TextAlign::Left}},
         {"Panel/N \"7\": runs into its sibling text \"U\" \"/10\" (they overlap by 10)"}},
        {"an inactive sibling is an alternative, drawn instead",
         {{"A", {0, 0}, {200, 40}, "two hundred"},
          {"B", {0, 0}, {200, 40}, "two thousand", TextAlign::Center, true, false}},
         {}},
        {"a transparent sibling is not drawn",
         {{"A", {0, 0}, {200, 40}, "the task"},
          {"B", {0, 0}, {200, 40}, "the task", TextAlign::Center, true, true, 0}},
         {}},
        {"an inactive text still has to fit its own box",
         {{"T", {0, 0}, {80, 40}, "abcdefghij", TextAlign::Center, false, false}},
         {"Panel/T \"abcdefghij\": is 100 wide in its 80 wide box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole lists are compared, so an extra report fails as much as a missing one, and an
        // empty list demands silence.
        EXPECT_EQ(problemsOf(c.pieces), c.problems);
    }
}

TEST(TextFit, SiblingsAreReadWhereTheSceneStartedThemNotWhereTheyMovedSince) {
    TestWorld w;
    eng::Object* panel = w.world.create("Panel");
    eng::Object* label = add(w.world, panel, {"Label", {0, 0}, {200, 40}, "hello world"});
    eng::Object* close = add(w.world, panel, {"Close", {45, 0}, {40, 40}});
    // The places have to be recorded before the button moves, since they stand for the scene as it
    // started.
    eng::TextFitPlaces places = eng::textFitPlaces(w.world);
    // A panel's opening animation moves the button away and a reveal shows the other one.
    close->setLocalPosition({400, 0, 0});
    // Recorded, the button still starts at 25 under a line that reaches 55; read live, it covers
    // 380 to 420 and is clear of it.
    EXPECT_EQ(eng::checkTextFit(w.world, Monospace{}, &places).size(), 1u);
    EXPECT_TRUE(eng::checkTextFit(w.world, Monospace{}).empty());
    // Only the record changes here; the button itself stays active. The problem goes away because
    // the check takes activity from the record too.
    places[close].active = false;
    EXPECT_TRUE(eng::checkTextFit(w.world, Monospace{}, &places).empty());
    (void)label;
}

TEST(TextFit, EverythingInactiveIsActivatedParentsFirst) {
    TestWorld w;
    eng::Object* panel = w.world.create("Panel");
    eng::Object* card = w.world.create("Card", panel);
    eng::Object* label = w.world.create("Label", card);
    label->setActive(false);
    card->setActive(false);
    panel->setActive(false);
    eng::activateEverything(w.world);
    // This holds only if the label and both its ancestors are active, so one check covers all
    // three.
    EXPECT_TRUE(label->activeInHierarchy());
}

TEST(TextFit, BoxProblemsAtAnotherSizeMeasureThatSize) {
    TestWorld w;
    eng::Object* o = add(w.world, nullptr, {"T", {0, 0}, {100, 30}, "abcdefghij"});
    const eng::Text& text = *o->get<eng::Text>();
    // The size is an argument, and the component keeps its own 20. At 20 the word is 100 wide and
    // does not fit strictly inside 100; at 18 it is 90 and does.
    EXPECT_FALSE(eng::textBoxProblems(*o, text, 20, Monospace{}).empty());
    EXPECT_TRUE(eng::textBoxProblems(*o, text, 18, Monospace{}).empty());
}

}  // namespace
