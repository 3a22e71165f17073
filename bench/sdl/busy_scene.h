#pragma once
// A busy screen: 200 sprites of five pictures (some turned, tinted, flipped) and 30 texts, laid
// out over the whole 1080 x 1920 screen.
namespace eng {
class World;
}

namespace bench {

inline constexpr int kBusySprites = 200;
inline constexpr int kBusyTexts = 30;

void buildBusyScene(eng::World& world);

}  // namespace bench
