#include "sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "sdl/svg_size.h"

namespace sdl {

namespace {
constexpr double kBudgetSeconds = 0.006;    // rasterising per frame beyond the first picture
constexpr std::uint64_t kKeepFrames = 180;  // about three seconds unused

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artRoot, Log log)
    : renderer_(renderer), root_(std::move(artRoot)), log_(std::move(log)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
}

ArtCache::~ArtCache() {
    for (auto& [name, e] : entries_)
        for (Sized& s : e.sizes) SDL_DestroyTexture(s.raster.texture);
}

void ArtCache::addBuiltin(const std::string& name, std::string svg) {
    Entry& e = entries_[name];
    e.bytes = std::move(svg);
    e.loaded = true;
    auto natural = svgNaturalSize(e.bytes);
    e.natural = natural.value_or(eng::Vec2{0, 0});
}

bool ArtCache::load(const std::string& art, Entry& e) {
    e.loaded = true;
    std::string path = root_ + "/" + art;
    auto bytes = eng::hostFileSystem().read(path);
    if (!bytes) {
        log_("missing picture " + path + " (drawn as a magenta box)");
        e.broken = true;
        return false;
    }
    e.bytes = std::move(*bytes);
    e.natural = svgNaturalSize(e.bytes).value_or(eng::Vec2{0, 0});
    return true;
}

const ArtCache::Raster* ArtCache::rasterise(const std::string& art, Entry& e, int w, int h) {
    RasterRequest req{w, h};
    if (e.natural.x > 0) req = rasterRequest(e.natural, w, h, maxSide_);
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), static_cast<int>(e.bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, req.width, req.height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        log_("cannot draw the picture " + root_ + "/" + art + ": " +
             (surface ? "it has no size" : IMG_GetError()) + " (drawn as a magenta box)");
        if (surface) SDL_FreeSurface(surface);
        e.broken = true;
        e.bytes.clear();
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    Raster r{t, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    e.sizes.push_back({r, w, h, frame_});
    return &e.sizes.back().raster;
}

const ArtCache::Raster* ArtCache::get(const std::string& art, int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    Entry& e = entries_[art];
    if (!e.loaded && !load(art, e)) return nullptr;
    if (e.broken) return nullptr;
    Sized* nearest = nullptr;
    double best = 1e30;
    for (Sized& s : e.sizes) {
        if (s.w == w && s.h == h) {
            s.lastUsed = frame_;
            return &s.raster;
        }
        double d =
            std::abs(std::log(static_cast<double>(s.w) * s.h / (static_cast<double>(w) * h)));
        if (d < best) best = d, nearest = &s;
    }
    if (nearest && !unlimited_ && seconds() > budgetEnds_) {
        nearest->lastUsed = frame_;
        return &nearest->raster;
    }
    return rasterise(art, e, w, h);
}

void ArtCache::beginFrame(bool unlimited) {
    ++frame_;
    unlimited_ = unlimited;
    budgetEnds_ = seconds() + kBudgetSeconds;
}

void ArtCache::endFrame() {
    if (frame_ % 30 != 0) return;
    for (auto& [name, e] : entries_) {
        std::erase_if(e.sizes, [&](const Sized& s) {
            if (frame_ - s.lastUsed <= kKeepFrames) return false;
            SDL_DestroyTexture(s.raster.texture);
            return true;
        });
    }
}

std::size_t ArtCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [name, e] : entries_) n += e.sizes.size();
    return n;
}

}  // namespace sdl
