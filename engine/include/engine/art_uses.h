#pragma once
// The pictures a scene shows or may show, with the size each has in the world, so a backend can
// make them ready before they are first drawn: every sprite and image with art, on active and
// inactive objects alike (a panel switched on later needs its art as much as the first screen).
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

class World;

struct ArtUse {
    std::string art;  ///< asset path under assets/art
    Vec2 size;        ///< world units, before rotation
};

/// The pictures of every live object of `world`.
std::vector<ArtUse> collectArtUses(const World& world);

/// The pictures of the scene file `file` (relative to assets/), read from the file and its
/// prefabs (through `world`'s prefab cache) without building it: sizes follow each object's
/// scale as the file sets it. Empty when the file cannot be read.
std::vector<ArtUse> sceneArtUses(World& world, const std::string& file);

}  // namespace eng
