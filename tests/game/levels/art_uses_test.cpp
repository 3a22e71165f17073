// Looking ahead at a level's pictures from its file alone finds what the built scene shows, at
// the sizes it has once loaded (the window backend rasterises them before the switch).
#include "engine/art_uses.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level_scene.h"

namespace {

TEST(ArtUses, TheFileAloneNamesTheBuiltScenesPicturesAtTheirSizes) {
    for (int level : {1, 14, 24, 37}) {
        leveltest::LevelScene s(level);
        eng::World& world = s.world();
        std::multimap<std::string, eng::Vec2> built;
        for (const eng::ArtUse& u : eng::collectArtUses(world)) built.emplace(u.art, u.size);
        auto ahead = eng::sceneArtUses(world, world.sceneList()[static_cast<std::size_t>(level)]);
        ASSERT_FALSE(ahead.empty()) << level;
        int matched = 0;
        for (const eng::ArtUse& u : ahead) {
            auto [from, to] = built.equal_range(u.art);
            ASSERT_NE(from, to) << "level " << level << ": " << u.art << " is not in the scene";
            for (auto it = from; it != to; ++it) {
                if (std::abs(it->second.x - u.size.x) <= 0.01f * it->second.x + 1e-4f &&
                    std::abs(it->second.y - u.size.y) <= 0.01f * it->second.y + 1e-4f) {
                    ++matched;
                    break;
                }
            }
        }
        // Code may resize a few things in start(); the file's own sizes hold for nearly all.
        EXPECT_GE(matched * 10, static_cast<int>(ahead.size()) * 9)
            << "level " << level << ": " << matched << " of " << ahead.size();
    }
}

}  // namespace
