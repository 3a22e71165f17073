#include "sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "sdl/svg_size.h"

namespace sdl {

namespace {
constexpr double kBudgetSeconds = 0.004;   // rasterising at draw time beyond the first picture
constexpr double kPrepareSeconds = 0.003;  // working off the preparation queue, per frame

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool near(int a, int b) {
    return std::abs(a - b) <= 1;
}

// The smallest power of sqrt 2 at or above `s`.
double stepUp(double s) {
    double k = std::ceil(2 * std::log2(std::max(s, 1e-6)) - 1e-9);
    return std::pow(2.0, k / 2);
}
}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artRoot, Log log, std::size_t budgetBytes)
    : renderer_(renderer),
      root_(std::move(artRoot)),
      log_(std::move(log)),
      budgetBytes_(budgetBytes) {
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
    e.loaded = e.builtin = true;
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

ArtCache::Entry* ArtCache::ready(const std::string& art) {
    Entry& e = entries_[art];
    if (!e.loaded && !load(art, e)) return nullptr;
    return e.broken ? nullptr : &e;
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
    bytes_ += static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4;
    e.sizes.push_back({r, w, h, frame_});
    return &e.sizes.back().raster;
}

bool ArtCache::stillAt(Entry& e, int w, int h) {
    if (e.seenFrame != frame_) {
        if (e.seenFrame + 1 == frame_)
            e.seenBefore.swap(e.seen);
        else
            e.seenBefore.clear();
        e.seen.clear();
        e.seenFrame = frame_;
    }
    auto same = [&](const std::pair<int, int>& s) { return near(s.first, w) && near(s.second, h); };
    if (std::none_of(e.seen.begin(), e.seen.end(), same)) e.seen.emplace_back(w, h);
    // Not drawn the frame before (it has just appeared), or drawn at this size then.
    return e.seenBefore.empty() || std::any_of(e.seenBefore.begin(), e.seenBefore.end(), same);
}

bool ArtCache::hasTime() const {
    return unlimited_ || seconds() < frameStart_ + kBudgetSeconds;
}

const ArtCache::Raster* ArtCache::get(const std::string& art, int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    Entry* found = ready(art);
    if (!found) return nullptr;
    Entry& e = *found;
    bool still = stillAt(e, w, h);
    Sized *cover = nullptr, *nearest = nullptr;
    double best = 1e30;
    for (Sized& s : e.sizes) {
        if (near(s.w, w) && near(s.h, h)) {
            s.lastUsed = frame_;
            return &s.raster;
        }
        const Raster& r = s.raster;
        double area = static_cast<double>(r.w) * r.h;
        if (r.w >= w * 0.98 && r.h >= h * 0.98 &&
            (!cover || area < static_cast<double>(cover->raster.w) * cover->raster.h))
            cover = &s;
        double d = std::abs(std::log(area / (static_cast<double>(w) * h)));
        if (d < best) best = d, nearest = &s;
    }
    if (unlimited_) return rasterise(art, e, w, h);  // a screenshot: every size exact
    // Close enough stands in: within 10% of the area, or bigger (drawn scaled down).
    Sized* stand = cover ? cover : (nearest && best < 0.1 ? nearest : nullptr);
    if (stand) {
        // A picture that keeps this size gets it exact, made after the frame's drawing; one
        // that has just appeared or is changing size (a clip scaling it) is not made at all.
        if (still && !e.seenBefore.empty() && e.refine != std::pair{w, h}) {
            e.refine = {w, h};
            queue_.push_front({art, w, h});
        }
        stand->lastUsed = frame_;
        return &stand->raster;
    }
    if (nearest && !hasTime()) {
        // Out of time this frame: the nearest size stands in, the exact one comes later.
        nearest->lastUsed = frame_;
        return &nearest->raster;
    }
    if (still) return rasterise(art, e, w, h);
    // Changing size and nothing covers it: one size step up, so growth makes few textures.
    if (e.natural.x > 0 && e.natural.y > 0) {
        double s = stepUp(std::max(w / e.natural.x, h / e.natural.y));
        int sw = static_cast<int>(std::ceil(e.natural.x * s - 1e-3));
        int sh = static_cast<int>(std::ceil(e.natural.y * s - 1e-3));
        return rasterise(art, e, std::max(sw, w), std::max(sh, h));
    }
    return rasterise(art, e, static_cast<int>(std::ceil(stepUp(w))),
                     static_cast<int>(std::ceil(stepUp(h))));
}

void ArtCache::prepare(const std::string& art, int w, int h) {
    queue_.push_back({art, std::max(w, 1), std::max(h, 1)});
}

void ArtCache::prepareOne() {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    Entry* e = ready(job.art);
    if (!e) return;
    if (e->refine == std::pair{job.w, job.h}) e->refine = {0, 0};
    bool made = std::any_of(e->sizes.begin(), e->sizes.end(),
                            [&](const Sized& s) { return near(s.w, job.w) && near(s.h, job.h); });
    if (!made) rasterise(job.art, *e, job.w, job.h);
}

void ArtCache::prepareAll() {
    while (!queue_.empty()) prepareOne();
}

void ArtCache::beginFrame(bool unlimited) {
    ++frame_;
    unlimited_ = unlimited;
    frameStart_ = seconds();
}

void ArtCache::endFrame() {
    double until = seconds() + kPrepareSeconds;
    while (!queue_.empty() && seconds() < until) prepareOne();
    evict();
}

void ArtCache::evict() {
    int ow = 0, oh = 0;
    std::size_t budget = budgetBytes_;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0 && ow > 0 && oh > 0)
        budget = std::max(budget, std::size_t{8} * static_cast<std::size_t>(ow) *
                                      static_cast<std::size_t>(oh) * 4);
    while (bytes_ > budget) {
        Entry* owner = nullptr;
        std::size_t at = 0;
        std::uint64_t oldest = frame_;  // what this frame drew stays
        for (auto& [name, e] : entries_)
            for (std::size_t i = 0; i < e.sizes.size(); ++i)
                if (e.sizes[i].lastUsed < oldest) oldest = e.sizes[i].lastUsed, owner = &e, at = i;
        if (!owner) return;
        const Raster& r = owner->sizes[at].raster;
        bytes_ -= static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4;
        SDL_DestroyTexture(r.texture);
        owner->sizes.erase(owner->sizes.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

std::size_t ArtCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [name, e] : entries_) n += e.sizes.size();
    return n;
}

}  // namespace sdl
