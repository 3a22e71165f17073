#include "sdl/art_preparer.h"

#include <cmath>

#include "engine/art_uses.h"
#include "engine/assets.h"
#include "engine/world.h"

namespace sdl {

namespace {
// The next scene is looked at this many frames into a scene, when its own first frames are
// drawn and before a quick player can have won.
constexpr int kLookAheadFrame = 20;
}  // namespace

void ArtPreparer::queue(const std::vector<eng::ArtUse>& uses, float ppu, const Letterbox& box) {
    for (const eng::ArtUse& u : uses) {
        int w = static_cast<int>(std::lround(u.size.x * ppu)),
            h = static_cast<int>(std::lround(u.size.y * ppu));
        // Far beyond the screen is a size the file does not really give (code sets it): made
        // when it is drawn, not guessed now.
        if (w > 2 * box.outputW || h > 2 * box.outputH) continue;
        art_.prepare(u.art, w, h);
    }
}

void ArtPreparer::afterStep(eng::World& world, const Letterbox& box) {
    if (world.sceneAwaitingStart()) {
        scene_ = -2;  // looked at once it has started
        return;
    }
    if (world.sceneIndex() != scene_) {
        scene_ = world.sceneIndex();
        framesIn_ = 0;
    }
    ++framesIn_;
    float ppu = eng::kScreenHeight / (2 * world.camera().halfHeight) * box.scale;
    if (framesIn_ == 1) queue(eng::collectArtUses(world), ppu, box);
    const auto& scenes = world.sceneList();
    if (framesIn_ != kLookAheadFrame || scene_ < 0 || scene_ + 1 >= static_cast<int>(scenes.size()))
        return;
    queue(eng::sceneArtUses(world, scenes[static_cast<std::size_t>(scene_) + 1]), ppu, box);
}

}  // namespace sdl
