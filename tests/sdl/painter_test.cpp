// Drawing the engine's draw list into a software surface (no window): order, tint and alpha,
// flips, turns, placeholders for broken art, the caret, the bars around the screen.
#include "sdl/painter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "draw_target.h"
#include "engine/camera.h"
#include "engine/render.h"
#include "sdl/art_cache.h"
#include "sdl/text_cache.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A test calls open() first, as the output size and font directory differ between tests, then
// builds items, draws them and reads pixels back. The raw pointers are borrowed from target_,
// which owns what they point to.
class PainterTest : public ::testing::Test {
  protected:
    // The screen at a fifth of its size, with `extraW` pixels of bars beside it.
    void open(int extraW = 0, std::string fontDir = "/usr/share/fonts/truetype/dejavu") {
        auto log = [this](const std::string& m) { messages_.push_back(m); };
        ASSERT_NO_FATAL_FAILURE(target_.open(216 + extraW, 384, log, fontDir));
        surface_ = target_.surface;
        renderer_ = target_.renderer;
        art_ = target_.art.get();
        text_ = target_.text.get();
        painter_ = target_.painter.get();
        // Drawing and reading back share this box, so a logical point means the same pixel to
        // both.
        box_ = sdl::fitScreen(surface_->w, surface_->h);
    }
    // An item at a logical screen position and size.
    eng::DrawItem item(eng::DrawItem::Kind kind, eng::Vec2 at, eng::Vec2 size, eng::Color c) {
        eng::DrawItem d;
        d.kind = kind;
        d.center = camera_.screenToWorld(at);
        // The factor is world units per logical pixel: a size of kScreenHeight becomes 2 *
        // halfHeight, the full height of the view. The camera must therefore stay the same between
        // item() and draw().
        d.size = size * (2 * camera_.halfHeight / eng::kScreenHeight);
        d.color = c;
        return d;
    }
    void draw(const std::vector<eng::DrawItem>& items, double clock = 0) {
        art_->beginFrame(true);
        painter_->begin(box_, camera_.background, {0, 0});
        painter_->items(items, camera_, clock);
        painter_->end();
        // Presenting flushes the renderer's queued drawing into the surface; before it, at() could
        // read old pixels.
        SDL_RenderPresent(renderer_);
    }
    // The colour at a logical screen point.
    Rgb at(eng::Vec2 logical) {
        // At a fifth of the size and without bars, the logical point {300, 900} is output pixel
        // (60, 180). The index below takes a row as w four-byte pixels with no padding.
        eng::Vec2 o = box_.toOutput(logical);
        Uint32 p = static_cast<Uint32*>(
            surface_->pixels)[static_cast<int>(o.y) * surface_->w + static_cast<int>(o.x)];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface_->format, &r, &g, &b);
        return {r, g, b};
    }
    // The tolerance takes up rounding in scaling and blending; points on art drawn from SVG use
    // 12.
    static void expectColour(Rgb got, Rgb want, const char* what, int tolerance = 6) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }

    sdltest::DrawTarget target_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    sdl::ArtCache* art_ = nullptr;
    sdl::TextCache* text_ = nullptr;
    sdl::Painter* painter_ = nullptr;
    sdl::Letterbox box_;
    eng::Camera camera_;
    std::vector<std::string> messages_;
    // Draw items hold pointers to these names, so the strings have to outlive the draw call.
    std::string star_ = "star_white.svg", arrow_ = "arrow.svg", missing_ = "nowhere.svg";
};

using Kind = eng::DrawItem::Kind;

TEST_F(PainterTest, BackgroundLaterItemsInFrontAndTranslucentBoxesBlend) {
    open();
    camera_.background = {0.114f, 0.145f, 0.271f, 1};  // #1D2545
    // The first box spans x 150 to 450 and the second 270 to 570, so x = 200 lies in the first
    // alone and x = 400 in both.
    draw({item(Kind::Box, {300, 900}, {300, 300}, {1, 0, 0, 1}),
          item(Kind::Box, {420, 900}, {300, 300}, {0, 0, 1, 1}),
          item(Kind::Box, {800, 1500}, {300, 300}, {1, 1, 1, 0.5f})});
    expectColour(at({50, 50}), {29, 37, 69}, "background");
    expectColour(at({200, 900}), {255, 0, 0}, "first box");
    expectColour(at({400, 900}), {0, 0, 255}, "the later box covers the first");
    // Half of 255 plus half of the background: 127.5 + 14.5 = 142 for red, and likewise 146 and
    // 162.
    expectColour(at({800, 1500}), {142, 146, 162}, "half white over the background");
}

TEST_F(PainterTest, ArtIsTintedFlippedAndTurnedAboutItsCentre) {
    open();
    // The star is white, so the tint comes through unchanged: 0.024, 0.839 and 0.627 times 255 are
    // about 6, 214 and 160.
    eng::DrawItem star = item(Kind::Art, {270, 400}, {400, 400}, {0.024f, 0.839f, 0.627f, 1});
    star.art = &star_;
    // The arrow points up; its head is wide near the top, its shaft narrow below.
    eng::DrawItem up = item(Kind::Art, {810, 400}, {320, 480}, {1, 1, 1, 1});
    up.art = &arrow_;
    eng::DrawItem flipped = up;
    flipped.center = camera_.screenToWorld({270, 1300});
    flipped.flipY = true;
    eng::DrawItem turned = up;
    turned.center = camera_.screenToWorld({810, 1300});
    turned.rotation = 90;  // counter-clockwise: the head points left
    draw({star, up, flipped, turned});
    const Rgb orange{247, 140, 107}, paper{244, 235, 217};
    expectColour(at({270, 400}), {6, 214, 160}, "white star tinted green");
    // The probe sits 80 left of and 70 above the arrow's centre. The flip mirrors that offset to
    // 80 left and 70 below, and the quarter turn takes it to 70 left and 80 below, which gives the
    // later head points. The shaft probes follow in the same way from 110 left and 140 below.
    expectColour(at({730, 330}), orange, "head of the upright arrow", 12);
    expectColour(at({700, 540}), paper, "beside the upright shaft", 12);
    expectColour(at({190, 1370}), orange, "head of the flipped arrow, now below", 12);
    expectColour(at({160, 1160}), paper, "beside the flipped shaft", 12);
    expectColour(at({740, 1380}), orange, "head of the turned arrow, now left", 12);
    expectColour(at({950, 1410}), paper, "beside the turned shaft", 12);
}

TEST_F(PainterTest, MissingArtIsAMagentaBoxAndOneMessage) {
    open();
    eng::DrawItem d = item(Kind::Art, {540, 960}, {300, 300}, {1, 1, 1, 1});
    d.art = &missing_;
    // Drawn three times, to show that the failure is remembered and not reported again each frame.
    for (int i = 0; i < 3; ++i) draw({d});
    expectColour(at({540, 960}), {255, 0, 255}, "placeholder");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("nowhere.svg"), std::string::npos) << messages_[0];
}

TEST_F(PainterTest, WithoutTheFontsTextsAreMagentaBoxesAndAMessagePerFont) {
    open(0, "/nonexistent/fonts");
    std::string words = "Hello";
    // The text colour is black, so magenta at the centre can only be the placeholder.
    eng::DrawItem d = item(Kind::Text, {540, 960}, {600, 120}, {0, 0, 0, 1});
    d.text = &words;
    d.fontSize = 0.25f;
    draw({d});
    draw({d});
    expectColour(at({540, 960}), {255, 0, 255}, "placeholder");
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[0].find("DejaVuSans.ttf"), std::string::npos) << messages_[0];
    EXPECT_NE(messages_[1].find("DejaVuSans-Bold.ttf"), std::string::npos) << messages_[1];
}

TEST_F(PainterTest, CaretBlinksWhereTheTextEnds) {
    open();
    std::string empty;
    eng::DrawItem field = item(Kind::Text, {540, 960}, {800, 110}, {0, 0, 0, 1});
    field.text = &empty;
    // Font sizes are in world units; this is 60 logical pixels.
    field.fontSize = 60 * (2 * camera_.halfHeight / eng::kScreenHeight);
    field.caret = true;
    // Looks down one column for a dark pixel. A step of 5 logical pixels is one output pixel, so
    // no row between the ends is skipped. The background's red is about 244, far above the limit
    // of 100.
    auto darkInColumn = [&](float x) {
        for (float y = 920; y <= 1000; y += 5)
            if (at({x, y}).r < 100) return true;
        return false;
    };
    draw({field}, 0.1);
    // Columns 545 and 550 are neighbouring output pixels, 109 and 110, just right of the centre at
    // 108; the caret may fall on either.
    EXPECT_TRUE(darkInColumn(545) || darkInColumn(550)) << "caret on, centred in an empty field";
    draw({field}, 0.8);
    EXPECT_FALSE(darkInColumn(545) || darkInColumn(550)) << "caret off half of each second";
}

TEST_F(PainterTest, BarsBesideAWideWindowAndNothingDrawnIntoThem) {
    open(100);  // 316 x 384: 50 pixels of bars either side
    // The box runs from x = -960 to 2040 on a screen 1080 wide, so without clipping it would cover
    // both bars.
    draw({item(Kind::Box, {540, 960}, {3000, 300}, {1, 0, 0, 1})});
    EXPECT_FLOAT_EQ(box_.x, 50);
    // Row 192 is the middle of the box (960 / 5) and column 10 lies inside the left bar, so a
    // spill would show here as red.
    Uint32 left = static_cast<Uint32*>(surface_->pixels)[192 * surface_->w + 10];
    Uint8 r, g, b;
    SDL_GetRGB(left, surface_->format, &r, &g, &b);
    // The bar is 55% of the background: 244 * 0.55 is about 134.
    expectColour({r, g, b}, {134, 129, 119}, "the bar: the background, darker");
    // Logical x = 5 is one output pixel in from the bar.
    expectColour(at({5, 960}), {255, 0, 0}, "the box reaches the screen's edge");
}

TEST_F(PainterTest, OverRangeTintsAndBackgroundsDrawAsWhite) {
    open(100);
    camera_.background = {255, 255, 255, 1};  // a level's over-range white
    eng::DrawItem star = item(Kind::Art, {540, 400}, {400, 400}, {255, 255, 255, 1});
    star.art = &star_;
    // The black box reaches 50 beyond the star's rectangle on every side, so {320, 180} lies on
    // the box but outside the star.
    draw({item(Kind::Box, {540, 400}, {500, 500}, {0, 0, 0, 1}), star,
          item(Kind::Box, {540, 1300}, {300, 300}, {255, 0.5f, 255, 1})});
    expectColour(at({540, 400}), {255, 255, 255}, "a white star tinted 255 stays white");
    expectColour(at({320, 180}), {0, 0, 0}, "beside the star, the black box under it");
    // Channels above 1 are held at full while the others keep their value: 0.5 gives 128.
    expectColour(at({540, 1300}), {255, 128, 255}, "a box with channels above 1");
    expectColour(at({50, 50}), {255, 255, 255}, "the background");
    Uint32 left = static_cast<Uint32*>(surface_->pixels)[192 * surface_->w + 10];
    Uint8 r, g, b;
    SDL_GetRGB(left, surface_->format, &r, &g, &b);
    expectColour({r, g, b}, {140, 140, 140}, "the bar: white, darkened like any background");
}

TEST_F(PainterTest, ATextChangingSizeIsRenderedAtAFewSizesAndExactOnceItStops) {
    open();
    std::set<int> rendered;
    // One frame of text: every size is asked for first, then endFrame closes the frame, so the
    // cache can compare sizes from one frame to the next.
    auto frame = [&](const std::vector<std::pair<std::string, int>>& texts) {
        std::vector<int> sizes;
        for (auto& [t, px] : texts) sizes.push_back(text_->renderSize(t, px, false));
        text_->endFrame();
        return sizes;
    };
    // A title growing from 40 to 80 pixels, a pixel a frame.
    for (int px = 40; px <= 80; ++px) {
        int r = frame({{"Trickery", px}})[0];
        // At least the size wanted, so the text is scaled down and not blurred by enlarging.
        EXPECT_GE(r, px);
        // A quarter octave is a factor of about 1.19, and the 1 allows for rounding: at 40 pixels
        // the limit is 49.
        EXPECT_LE(r, px * 1.2 + 1);
        rendered.insert(r);
    }
    // From 40 to 80 is one octave, four steps of a quarter, with room for the sizes at both ends.
    EXPECT_LE(rendered.size(), 6u);  // a quarter octave apart, rather than 41
    int last = 0;
    // The cache may take some frames to settle, so just the last of the eight has to be exact.
    for (int i = 0; i < 8; ++i) last = frame({{"Trickery", 80}})[0];
    EXPECT_EQ(last, 80);  // stopped: exact
    // A screenshot draws its frame at another scale than the window's: exact all the same.
    text_->beginFrame(true);
    // Twice the size of the frames before, which would otherwise look like a text that is growing.
    EXPECT_EQ(text_->renderSize("Trickery", 160, false), 160);
    text_->beginFrame(false);
    // The same digit at two sizes in every frame, and a text that appears at a size: exact.
    for (int i = 0; i < 10; ++i) {
        // The two sizes of "0" in one frame must not be taken for growth, and "Level 0", "Level 1"
        // and so on are new texts with no earlier size.
        std::vector<int> got = frame({{"0", 30}, {"0", 52}, {"Level " + std::to_string(i), 44}});
        EXPECT_EQ(got, (std::vector<int>{30, 52, 44})) << i;
    }
}

}  // namespace
