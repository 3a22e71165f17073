#pragma once
// The window's placement and the one-time hint, kept in the pref folder as window.json
// (the backend's own file; the game's preference store never sees it).
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

struct WindowState {
    std::optional<int> x, y;  ///< window position; absent: centred
    int w = 0, h = 0;         ///< 0: a size fitted to the display
    bool fullscreen = false;
    bool hintShown = false;  ///< the "press F1" line appeared once already
};

/// Reads the file's text; anything missing or malformed falls back to the defaults.
WindowState parseWindowState(std::string_view json);
std::string formatWindowState(const WindowState& s);

WindowState loadWindowState(const std::string& prefsDir);
void saveWindowState(const std::string& prefsDir, const WindowState& s);

}  // namespace sdl
