#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Every character 10 units wide (whatever its UTF-8 length), lines 20 apart.
struct Monospace : TextMetrics {
    float width(std::string_view text, float, bool) const override {
        float n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n * 10;
    }
    float lineHeight(float, bool) const override { return 20; }
};

std::vector<std::string> lineTexts(std::string_view text, float wrap) {
    std::vector<std::string> out;
    for (const TextLine& l : breakLines(text, 10, false, wrap, Monospace{}))
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, LinesBreakAfterTheLastSpaceThatFitsStrictlyInsideTheWidth) {
    struct Case {
        const char* text;
        float wrap;
        Lines lines;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 200, {"aaa bbb ccc"}},
        {"aaa bbb ccc", 75, {"aaa", "bbb ccc"}},
        // "aaa bbb" is exactly 70 wide: it does not fit strictly inside 70
        {"aaa bbb ccc", 70, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 80, {"aaa", "bbb ccc"}},  // the space after "bbb" must fit too
        {"aaa bbb ccc", 81, {"aaa bbb", "ccc"}},
        // a word fits, the space after it does not: the line still ends after the space before
        {"aa bbbb c", 75, {"aa", "bbbb c"}},
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},  // no space: mid-word
        {"ab\ncd ef", 0, {"ab", "cd ef"}},
        {"ab cd\nef", 200, {"ab cd", "ef"}},
        {"жук ёж кот", 45, {"жук", "ёж", "кот"}},  // characters, not bytes
        {"x", 5, {"x"}},                           // the first character of a line always goes in
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(c.text, c.wrap), c.lines) << c.text << " / " << c.wrap;
}

TEST(TextLayout, ALinesWidthLeavesOutTheSpacesAtItsEnd) {
    std::vector<TextLine> lines = breakLines("aaa  bbb", 10, false, 55, Monospace{});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 30);
    EXPECT_FLOAT_EQ(lines[1].width, 30);
}

TEST(TextLayout, AWordsBoxFollowsItsLineTheAlignmentAndTheVerticalCentring) {
    struct Case {
        TextAlign align;
        float wrap;  // the rectangle's width
        std::size_t begin, end;
        TextBox box;
    };
    // "aaa bbb ccc": one line 110 wide in 200, or "aaa" / "bbb ccc" in 75
    const Case cases[] = {
        {TextAlign::Center, 200, 4, 7, {{-15, -10}, {15, 10}}},
        {TextAlign::Left, 200, 4, 7, {{-60, -10}, {-30, 10}}},
        {TextAlign::Right, 200, 8, 11, {{70, -10}, {100, 10}}},
        {TextAlign::Center, 75, 0, 3, {{-15, 0}, {15, 20}}},
        {TextAlign::Center, 75, 8, 11, {{5, -20}, {35, 0}}},
        {TextAlign::Left, 75, 8, 11, {{2.5f, -20}, {32.5f, 0}}},
    };
    for (const Case& c : cases) {
        float half = c.wrap == 200 ? 100 : 37.5f;
        TextSetting s{"aaa bbb ccc", 10, false, c.align, true, {-half, -50}, {half, 50}};
        if (c.wrap == 200) s.rectMin.x = -100, s.rectMax.x = 100;
        std::optional<TextBox> box = rangeBox(s, c.begin, c.end, Monospace{});
        ASSERT_TRUE(box) << c.begin;
        EXPECT_FLOAT_EQ(box->min.x, c.box.min.x) << c.begin << " in " << c.wrap;
        EXPECT_FLOAT_EQ(box->max.x, c.box.max.x) << c.begin << " in " << c.wrap;
        EXPECT_FLOAT_EQ(box->min.y, c.box.min.y) << c.begin << " in " << c.wrap;
        EXPECT_FLOAT_EQ(box->max.y, c.box.max.y) << c.begin << " in " << c.wrap;
    }
}

TEST(TextLayout, NoBoxForAnEmptyRangeOneOutsideTheTextOrOneOverALineBreak) {
    TextSetting s{"abcdefghij", 10, false, TextAlign::Center, true, {-22.5f, -50}, {22.5f, 50}};
    EXPECT_FALSE(rangeBox(s, 2, 2, Monospace{}));
    EXPECT_FALSE(rangeBox(s, 8, 12, Monospace{}));
    EXPECT_FALSE(rangeBox(s, 2, 6, Monospace{})) << "\"cdef\" is cut after the d";
    EXPECT_TRUE(rangeBox(s, 4, 6, Monospace{}));
}

TEST(TextLayout, TheBuiltInWidthsBreakTheTaskLinesAsTheBoldFontDoes) {
    // The task line: bold 64 px in a 930 px wide rectangle. The widths the window draws with:
    // "Find a square that" 664, "Найди квадрат," 590, "Найди квадрат, который" 928 (the space
    // after it no longer fits, so "который" goes to the next line).
    BuiltinTextMetrics m;
    EXPECT_NEAR(m.width("Find a square that", 64, true), 664, 3);
    EXPECT_NEAR(m.width("Найди квадрат", 64, true), 565, 3);
    EXPECT_NEAR(m.lineHeight(64, true), 75, 0.5);
    auto texts = [&](std::string_view t) {
        std::vector<std::string> out;
        for (const TextLine& l : breakLines(t, 64, true, 930, m))
            out.emplace_back(t.substr(l.begin, l.end - l.begin));
        return out;
    };
    EXPECT_EQ(texts("Find a square that doesn't touch others"),
              (Lines{"Find a square that", "doesn't touch others"}));
    EXPECT_EQ(texts("Найди квадрат, который не касается других"),
              (Lines{"Найди квадрат,", "который не касается", "других"}));
    EXPECT_EQ(texts("Find the difference"), (Lines{"Find the difference"}));
}

class Installed : public Monospace {};

TEST(TextLayout, TheBackendsMetricsReplaceTheBuiltInOnesUntilRemoved) {
    Installed mono;
    EXPECT_NE(dynamic_cast<const BuiltinTextMetrics*>(&textMetrics()), nullptr);
    setTextMetrics(&mono);
    EXPECT_EQ(&textMetrics(), &mono);
    setTextMetrics(nullptr);
    EXPECT_NE(dynamic_cast<const BuiltinTextMetrics*>(&textMetrics()), nullptr);
}

}  // namespace
}  // namespace eng
