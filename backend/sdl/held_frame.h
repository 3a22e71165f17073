#pragma once
// The last drawn frame, kept with its own copies of the texts and picture names, so a screenshot
// taken while a freshly loaded scene has not started yet shows what the screen shows: the frame
// before, not the scene file's first state.
#include <deque>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/render.h"

namespace sdl {

class HeldFrame {
  public:
    void hold(const std::vector<eng::DrawItem>& items, const eng::Camera& camera) {
        strings_.clear();
        items_ = items;
        for (eng::DrawItem& d : items_) {
            if (d.art) d.art = &strings_.emplace_back(*d.art);
            if (d.text) d.text = &strings_.emplace_back(*d.text);
        }
        camera_ = camera;
        held_ = true;
    }
    bool held() const { return held_; }
    const std::vector<eng::DrawItem>& items() const { return items_; }
    const eng::Camera& camera() const { return camera_; }

  private:
    std::vector<eng::DrawItem> items_;
    std::deque<std::string> strings_;
    eng::Camera camera_;
    bool held_ = false;
};

}  // namespace sdl
