/*
 * Turns the window's placement and flags into a small JSON text and back, and moves that text
 * through the host file system. Parsing starts from the struct's defaults and overwrites just the
 * entries that pass their checks, so a damaged entry leaves its default. Formatting omits an
 * incomplete position or a size that is not positive, the same values parsing would drop.
 */
#include "sdl/window_state.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace sdl {

namespace {
const char* const kFile = "/window.json";

std::optional<int> intField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    // A number written as 12.0 is a float to the parser and counts as absent, as does a string
    // "12".
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}
}  // namespace

WindowState parseWindowState(std::string_view text) {
    WindowState s;
    // With exceptions off, broken text gives a discarded value, which is not an object, so the
    // next check covers syntax errors and documents such as an array alike.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return s;
    s.x = intField(j, "x");
    s.y = intField(j, "y");
    // Half a position is no position: x = 100 without y clears both.
    if (!s.x || !s.y) s.x = s.y = std::nullopt;
    auto w = intField(j, "w"), h = intField(j, "h");
    if (w && h && *w > 0 && *h > 0) {
        s.w = *w;
        s.h = *h;
    }
    if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) s.fullscreen = *it;
    if (auto it = j.find("hintShown"); it != j.end() && it->is_boolean()) s.hintShown = *it;
    return s;
}

std::string formatWindowState(const WindowState& s) {
    nlohmann::json j = {{"fullscreen", s.fullscreen}, {"hintShown", s.hintShown}};
    if (s.x && s.y) {
        j["x"] = *s.x;
        j["y"] = *s.y;
    }
    if (s.w > 0 && s.h > 0) {
        j["w"] = s.w;
        j["h"] = s.h;
    }
    return j.dump() + "\n";
}

WindowState loadWindowState(const std::string& prefsDir) {
    if (prefsDir.empty()) return {};
    auto text = eng::hostFileSystem().read(prefsDir + kFile);
    return text ? parseWindowState(*text) : WindowState{};
}

void saveWindowState(const std::string& prefsDir, const WindowState& s) {
    if (prefsDir.empty()) return;
    eng::FileSystem& fs = eng::hostFileSystem();
    std::string error;
    // The folder has to exist before the write. If making it fails, the write is skipped and the
    // message ends with an empty reason.
    if (!fs.makeDirs(prefsDir) || !fs.writeDurably(prefsDir + kFile, formatWindowState(s), &error))
        std::fprintf(stderr, "trickery: cannot save the window placement in %s%s %s\n",
                     prefsDir.c_str(), kFile, error.c_str());
}

}  // namespace sdl
