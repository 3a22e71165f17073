#pragma once
// SVG art as textures, rasterised at the size each picture has on screen. Sizes are exact while
// a picture stands still; while one scales (an animation) and the frame's rasterising budget is
// spent, the nearest size already made stands in. Textures unused for a while are dropped, so a
// resized window or an animation leaves nothing behind.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace sdl {

class ArtCache {
  public:
    using Log = std::function<void(const std::string&)>;
    ArtCache(SDL_Renderer* renderer, std::string artRoot, Log log);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    /// Registers art held in memory (the backend's own dots and panels) under `name`.
    void addBuiltin(const std::string& name, std::string svg);
    bool hasBuiltin(const std::string& name) const { return entries_.count(name) != 0; }

    struct Raster {
        SDL_Texture* texture;
        int w, h;  ///< the texture's own size (the picture's aspect, covering the request)
    };
    /// The picture `art` (a path under art/) rasterised for about w x h output pixels; nullptr
    /// when the file is missing or cannot be drawn (reported once, by name).
    const Raster* get(const std::string& art, int w, int h);

    /// Starts a frame: `unlimited` rasterises every exact size (screenshots).
    void beginFrame(bool unlimited);
    /// Drops textures that no frame used for a while.
    void endFrame();
    std::size_t textureCount() const;

  private:
    struct Sized {
        Raster raster;
        int w, h;  // requested size
        std::uint64_t lastUsed;
    };
    struct Entry {
        bool loaded = false, broken = false;
        std::string bytes;
        eng::Vec2 natural{0, 0};
        std::vector<Sized> sizes;
    };
    bool load(const std::string& art, Entry& e);
    const Raster* rasterise(const std::string& art, Entry& e, int w, int h);

    SDL_Renderer* renderer_;
    std::string root_;
    Log log_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
    double budgetEnds_ = 0;
    bool unlimited_ = false;
    int maxSide_ = 4096;
};

}  // namespace sdl
