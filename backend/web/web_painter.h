#pragma once
// Hands the engine's draw list to the browser's canvas: pictures by id, tinted boxes, and texts
// broken into lines by the engine's own layout (so a word the game finds in a text is where the
// browser draws it).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/camera.h"
#include "engine/render.h"

namespace web {

class WebPainter {
  public:
    /// The scene, back to front; `clock` (seconds) makes the caret blink.
    void items(const std::vector<eng::DrawItem>& items, const eng::Camera& camera, double clock);

  private:
    int artId(const std::string& art);
    void text(const eng::DrawItem& item, eng::Vec2 c, float ppu, double clock);

    std::unordered_map<std::string, int> ids_;
};

}  // namespace web
