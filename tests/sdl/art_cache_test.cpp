// The art cache on a software renderer: pictures whose size changes every frame make a few
// textures (one per size step), prepared pictures are drawn without rasterising again (made a
// band at a time on this thread, or whole on the worker thread), and the textures stay within
// their byte budget, the least recently used going first.
#include "sdl/art_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ArtCacheTest : public ::testing::Test {
  protected:
    // Without the worker thread unless asked: what is made in a frame is then the frame's own.
    void open(std::size_t budget = sdl::ArtCache::kDefaultBudgetBytes, bool worker = false) {
        ASSERT_EQ(SDL_Init(0), 0);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        art_ = std::make_unique<sdl::ArtCache>(
            renderer_, TRICKERY_SDL_FIXTURE "/art",
            [this](const std::string& m) { messages_.push_back(m); }, budget, worker);
    }
    void TearDown() override {
        art_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    // Frames until the preparations are done, waiting for the worker; false after 10 s.
    bool prepared() {
        for (int i = 0; i < 10000 && art_->pendingPreparations() > 0; ++i) {
            art_->beginFrame(false);
            art_->endFrame();
            SDL_Delay(1);
        }
        return art_->pendingPreparations() == 0;
    }
    // One frame drawing `art` at each of `sides` (square).
    void frame(const std::string& art, std::vector<int> sides) {
        art_->beginFrame(false);
        for (int s : sides) ASSERT_NE(art_->get(art, s, s), nullptr) << art << " " << s;
        art_->endFrame();
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::ArtCache> art_;
    std::vector<std::string> messages_;
};

TEST_F(ArtCacheTest, AGrowingPictureMakesOneTexturePerSizeStep) {
    open();
    // A tap ripple: 20 to 400 pixels over 48 frames, then it is gone.
    for (int s = 20; s <= 400; s += 8) frame("ball.svg", {s});
    // sqrt 2 steps from 20 to 400 are about nine; an exact raster per frame would be 48.
    EXPECT_LE(art_->textureCount(), 11u);
    // Two ripples at once, one shrinking, still within the steps already made.
    std::size_t made = art_->textureCount();
    for (int s = 40; s <= 380; s += 10) frame("ball.svg", {s, 420 - s});
    EXPECT_LE(art_->textureCount(), made + 1);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ArtCacheTest, APictureStandingStillGetsItsExactSize) {
    open();
    frame("gem.svg", {100});
    frame("gem.svg", {150});  // it grew: drawn from a step size
    auto drawnSide = [&] {
        art_->beginFrame(false);
        const sdl::ArtCache::Raster* r = art_->get("gem.svg", 150, 150);
        int side = r ? std::max(r->w, r->h) : -1;  // the raster is good until the frame ends
        art_->endFrame();
        return side;
    };
    EXPECT_GT(drawnSide(), 151);  // one frame at a size is no reason to make it
    int side = 0;
    for (int i = 0; i < 60 && side != 150; ++i) side = drawnSide();  // it stayed: made exact
    EXPECT_NEAR(side, 150, 1);
}

TEST_F(ArtCacheTest, APictureShrinkingSlowlyIsNotMadeAgainAtEverySize) {
    open();
    // A title card easing from 300 to 280 pixels, a pixel every few frames.
    for (int s = 300; s >= 280; --s) {
        frame("gem.svg", {s});
        frame("gem.svg", {s});
        frame("gem.svg", {s});
    }
    EXPECT_LE(art_->textureCount(), 2u);
}

TEST_F(ArtCacheTest, ALargePictureIsPreparedABandAtATime) {
    open();
    art_->setPrepareBudget(0);  // each frame makes the least it can: one band
    art_->prepare("gem.svg", 600, 600);
    int frames = 0;
    while (art_->pendingPreparations() > 0 && frames < 1000) {
        art_->beginFrame(false);
        art_->endFrame();
        ++frames;
    }
    EXPECT_GT(frames, 2);  // not in one go
    EXPECT_EQ(art_->textureCount(), 1u);
    // Drawn at that size it is the prepared texture.
    frame("gem.svg", {600});
    EXPECT_EQ(art_->textureCount(), 1u);
}

TEST_F(ArtCacheTest, APictureNeededWhileBeingPreparedIsFinishedOnce) {
    open();
    art_->setPrepareBudget(0);
    art_->prepare("gem.svg", 400, 400);
    art_->beginFrame(false);
    art_->endFrame();  // under way
    ASSERT_EQ(art_->pendingPreparations(), 1u);
    frame("gem.svg", {400});
    EXPECT_EQ(art_->pendingPreparations(), 0u);
    EXPECT_EQ(art_->textureCount(), 1u);
}

TEST_F(ArtCacheTest, PreparingAPictureAlreadyMadeKeepsItFromBeingEvicted) {
    const std::size_t budget = 400 * 1024;
    open(budget);
    art_->prepare("ball.svg", 200, 200);  // 160 kB, the next scene's
    art_->prepareAll();
    for (int s = 100; s <= 190; s += 10) {
        frame("star_white.svg", {s});
        frame("star_white.svg", {s});
        art_->prepare("ball.svg", 200, 200);  // still wanted: asked for again
        art_->beginFrame(false);
        art_->endFrame();
    }
    std::size_t before = art_->textureCount();
    frame("ball.svg", {200});
    EXPECT_EQ(art_->textureCount(), before);
}

TEST_F(ArtCacheTest, PreparedPicturesAreDrawnWithoutRasterisingAgain) {
    open();
    art_->prepare("gem.svg", 300, 300);
    art_->prepare("star_white.svg", 120, 120);
    art_->prepare("gem.svg", 300, 300);  // asked for twice, queued once
    art_->prepare("no_such.svg", 50, 50);
    EXPECT_EQ(art_->pendingPreparations(), 3u);
    art_->prepareAll();
    EXPECT_EQ(art_->pendingPreparations(), 0u);
    EXPECT_EQ(art_->textureCount(), 2u);
    frame("gem.svg", {300});
    frame("star_white.svg", {120});
    // A clip scaling the prepared picture up to its full size draws it from that texture.
    for (int s = 30; s < 300; s += 15) frame("gem.svg", {s});
    EXPECT_EQ(art_->textureCount(), 2u);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("no_such.svg"), std::string::npos);
}

TEST_F(ArtCacheTest, TexturesStayWithinTheirBytesLeastRecentlyUsedFirst) {
    const std::size_t budget = 400 * 1024;
    open(budget);
    frame("ball.svg", {200});  // 160 kB
    for (int s = 100; s <= 190; s += 10) {
        // Each a still picture of its own, drawn beside the ball for one frame.
        frame("star_white.svg", {s});
        frame("star_white.svg", {s});
        frame("ball.svg", {200});
        EXPECT_LE(art_->textureBytes(), budget) << s;
    }
    // The ball was drawn all along, so it is still there: drawing it makes nothing new.
    std::size_t before = art_->textureCount();
    frame("ball.svg", {200});
    EXPECT_EQ(art_->textureCount(), before);
}

TEST_F(ArtCacheTest, TheWorkerPreparesPicturesAndTheFrameOnlyTakesThemIn) {
    open(sdl::ArtCache::kDefaultBudgetBytes, true);
    art_->prepare("gem.svg", 600, 600);
    art_->prepare("ball.svg", 300, 300);
    art_->prepare("broken.svg", 80, 80);
    art_->prepare("gem.svg", 600, 600);  // once is enough
    EXPECT_EQ(art_->pendingPreparations(), 3u);
    ASSERT_TRUE(prepared());
    EXPECT_EQ(art_->textureCount(), 2u);
    frame("gem.svg", {600});
    frame("ball.svg", {300});
    EXPECT_EQ(art_->textureCount(), 2u);  // drawn from what the worker made
    ASSERT_EQ(messages_.size(), 1u);      // the broken picture, once
    EXPECT_NE(messages_[0].find("broken.svg"), std::string::npos);
}

TEST_F(ArtCacheTest, TheWorkerMakesTheExactSizeOfAPictureStandingStill) {
    open(sdl::ArtCache::kDefaultBudgetBytes, true);
    frame("gem.svg", {100});
    int side = 0;
    for (int i = 0; i < 5000 && side != 150; ++i) {
        art_->beginFrame(false);
        const sdl::ArtCache::Raster* r = art_->get("gem.svg", 150, 150);
        side = r ? std::max(r->w, r->h) : -1;
        art_->endFrame();
        SDL_Delay(1);
    }
    EXPECT_NEAR(side, 150, 1);
}

TEST_F(ArtCacheTest, PrepareAllWaitsForTheWorker) {
    open(sdl::ArtCache::kDefaultBudgetBytes, true);
    art_->prepare("gem.svg", 500, 500);
    art_->prepare("star_white.svg", 200, 200);
    art_->prepareAll();
    EXPECT_EQ(art_->pendingPreparations(), 0u);
    EXPECT_EQ(art_->textureCount(), 2u);
}

}  // namespace
