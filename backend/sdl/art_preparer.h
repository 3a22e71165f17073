#pragma once
// Makes a scene's pictures ready before they are drawn. Once a scene has started, every picture
// it holds (the panels, cards and buttons still switched off too) is queued at the size it has
// now; a moment later the scene file after it is read and its pictures are
// queued as well, so winning or skipping a level finds the next one's art made. The art cache
// works the queue off on its worker thread, and takes the results in within a share of each
// frame.
#include <memory>

#include "sdl/art_cache.h"
#include "sdl/letterbox.h"

namespace eng {
class World;
struct ArtUse;
}  // namespace eng

namespace sdl {

class ArtPreparer {
  public:
    explicit ArtPreparer(ArtCache& art) : art_(art) {}
    /// Called after each step of the world, before its frame is drawn.
    void afterStep(eng::World& world, const Letterbox& box);

  private:
    void queue(const std::vector<eng::ArtUse>& uses, float pixelsPerUnit, const Letterbox& box);

    ArtCache& art_;
    int scene_ = -1;
    int framesIn_ = 0;
};

}  // namespace sdl
