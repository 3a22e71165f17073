#pragma once
// The windowed game: SDL2 window, renderer, audio, input and device services around a World.
#include <functional>
#include <optional>
#include <string>

namespace eng {
class PrefStore;
class World;
}  // namespace eng

namespace sdl {

struct AppConfig {
    std::string assetRoot;
    std::string prefsDir;        ///< window placement and the first-start hint are kept here
    std::string screenshot;      ///< when set: write a PNG of the game screen and exit
    double screenshotAfter = 0;  ///< ... after this many seconds of game time
    std::optional<unsigned> seed;
    std::string systemLanguage;  ///< when set, reported instead of the system's own
    /// When set, drives the run instead of the player: called once after `boot` with a function
    /// that advances and draws one frame of 1/60 s; its result is the exit code. The screenshot,
    /// if asked for, is written when it returns.
    std::function<int(const std::function<void()>& frame)> drive;

    // For benchmarks and tools:
    bool vsync = true;        ///< false: no vsync and no frame limiter
    int exitAfterFrames = 0;  ///< > 0: return 0 after this many presented frames
    /// Called after every presented frame (1, 2, ...), with the World as it was drawn.
    std::function<void(eng::World&, int frame)> onPresented;
    /// Called when a frame has been drawn, just before it is presented (the main thread's work
    /// for the frame is done), with the part of that work spent preparing art ahead.
    std::function<void(double prepareSeconds)> beforePresent;
};

/// Opens the window, builds the World on SDL's device, mixer and renderer, calls `boot` (which
/// loads the first scene) and runs the frame loop until the player quits. Returns the exit code
/// (non-zero with a message when no window can be created).
int runApp(const AppConfig& config, eng::PrefStore& prefs,
           const std::function<bool(eng::World&)>& boot);

}  // namespace sdl
