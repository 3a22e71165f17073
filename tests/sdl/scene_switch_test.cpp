// A scene switch in the window: nothing of a freshly loaded scene reaches the screen before its
// components have started. The next scene here has a full-screen "Map" that hides itself in
// start(), as the level map does; it must never be presented, nor be in a screenshot taken on
// the switch frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "sdl/sdl_app.h"

namespace {

class HideOnStartForTest : public eng::Component {
  public:
    void start() override { object().setActive(false); }
};

ENG_COMPONENT(HideOnStartForTest) {}

namespace fs = std::filesystem;

const eng::Color kMapRed{1, 0, 0, 1};

class SceneSwitch : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        root_ = fs::temp_directory_path() / ("trickery-switch-" + std::to_string(getpid()));
        fs::create_directories(root_ / "scenes");
        write("scenes/scenes.json", R"({"scenes": ["scenes/a.json", "scenes/b.json"]})");
        // Green over the whole screen, then the red map that start() hides.
        write("scenes/a.json", R"({"objects": [{"name": "Field", "rect": [12, 20],
            "components": [{"type": "Image", "color": "#00FF00"}]}]})");
        write("scenes/b.json", R"({"camera": {"background": "#0000FF"}, "objects": [
            {"name": "Map", "rect": [12, 20],
             "components": [{"type": "Image", "color": "#FF0000"},
                            {"type": "HideOnStartForTest"}]}]})");
        config_.assetRoot = root_.string();
        config_.vsync = false;
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(root_ / file) << text;
    }
    bool boot(eng::World& w) {
        std::string error;
        w.setSceneList(eng::readSceneList(w.assets(), &error));
        world_ = &w;
        return w.loadSceneNow(0);
    }
    static bool showsMap(eng::World& w) {
        for (const eng::DrawItem& d : w.drawList())
            if (d.color.r == kMapRed.r && d.color.g == kMapRed.g && d.color.b == kMapRed.b)
                return true;
        return false;
    }

    fs::path root_;
    sdl::AppConfig config_;
    eng::PrefStore prefs_;
    eng::World* world_ = nullptr;
};

TEST_F(SceneSwitch, NoFrameShowsTheNewSceneBeforeItsStart) {
    int presented = 0, withMap = 0;
    config_.exitAfterFrames = 4;
    config_.onPresented = [&](eng::World& w, int) {
        ++presented;
        if (showsMap(w)) ++withMap;
        if (presented == 1) w.loadScene(1);
    };
    ASSERT_EQ(sdl::runApp(config_, prefs_, [&](eng::World& w) { return boot(w); }), 0);
    EXPECT_EQ(presented, 4);
    EXPECT_EQ(withMap, 0) << "a frame showed the map that start() hides";
}

TEST_F(SceneSwitch, AScreenshotOnTheSwitchFrameShowsTheFrameBefore) {
    std::string png = (root_ / "switch.png").string();
    config_.screenshot = png;
    config_.drive = [&](const std::function<void()>& frame) {
        frame();
        world_->loadScene(1);
        frame();  // loads the next scene at its end
        EXPECT_TRUE(world_->sceneAwaitingStart());
        return 0;
    };
    ASSERT_EQ(sdl::runApp(config_, prefs_, [&](eng::World& w) { return boot(w); }), 0);
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p =
        static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    EXPECT_EQ(p[0], 0) << "red: the map of the new scene was captured";
    EXPECT_EQ(p[1], 255) << "the screen should still show the scene before";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

}  // namespace
