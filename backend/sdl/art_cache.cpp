#include "sdl/art_cache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/files.h"
#include "sdl/svg_size.h"

namespace sdl {

namespace {
constexpr double kBudgetSeconds = 0.004;  // rasterising at draw time beyond the first picture
// A picture drawn at one size for this many frames gets that size exact (0.1 s at 60 Hz).
constexpr std::uint64_t kSettleFrames = 6;
constexpr double kPlannedShare = 0.75;
constexpr std::size_t kKeptBandBytes = std::size_t{256} << 10;
constexpr std::size_t kInFlight = 3;  // jobs handed to the worker at a time

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool near(int a, int b) {
    return std::abs(a - b) <= 1;
}

// Sizes within a pixel of each other are the same size.
bool nearSize(const std::pair<int, int>& s, int w, int h) {
    return near(s.first, w) && near(s.second, h);
}

// The smallest power of sqrt 2 at or above `s`.
double stepUp(double s) {
    double k = std::ceil(2 * std::log2(std::max(s, 1e-6)) - 1e-9);
    return std::pow(2.0, k / 2);
}
}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::string artRoot, Log log, std::size_t budgetBytes,
                   bool worker)
    : renderer_(renderer),
      root_(std::move(artRoot)),
      log_(std::move(log)),
      budgetBytes_(budgetBytes) {
    if (worker) worker_ = RasterWorker::start();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
    if (info.max_texture_width > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
    // The renderer's own format with alpha, as SDL_CreateTextureFromSurface picks it, so
    // drawing needs no conversion.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        Uint32 f = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f)) {
            textureFormat_ = f;
            break;
        }
    }
}

ArtCache::~ArtCache() {
    queue_.clear();  // textures under way go while the renderer is there
    upload_.reset();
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

bool ArtCache::parse(const std::string& art, Entry& e) {
    if (e.svg) return true;
    e.svg = SvgPicture::parse(e.bytes);
    if (e.svg) return true;
    notAPicture(art, e);
    return false;
}

void ArtCache::notAPicture(const std::string& art, Entry& e) {
    log_("cannot draw the picture " + root_ + "/" + art +
         ": it is not an SVG picture with a size (drawn as a magenta box)");
    e.broken = true;
    e.bytes.clear();
}

void ArtCache::noTexture(const std::string& art) {
    log_("cannot make a texture for " + root_ + "/" + art + ": " + SDL_GetError());
}

ArtCache::Sized* ArtCache::made(Entry& e, int w, int h) {
    for (Sized& s : e.sizes)
        if (near(s.w, w) && near(s.h, h)) return &s;
    return nullptr;
}

bool ArtCache::begin(Job& job, Entry& e) {
    if (!parse(job.art, e)) return false;
    RasterRequest req{job.w, job.h};
    if (e.natural.x > 0) req = rasterRequest(e.natural, job.w, job.h, maxSide_);
    job.fit = e.svg->fit(req.width, req.height);
    // Made now, filled a band at a time, drawn only once it is whole.
    job.texture.reset(SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC,
                                        job.fit.w, job.fit.h));
    if (!job.texture) {
        noTexture(job.art);
        return false;
    }
    job.row = 0;
    job.started = true;
    return true;
}

bool ArtCache::rasteriseRows(Job& job, Entry& e, int rows) {
    rows = std::min(rows, job.fit.h - job.row);
    const int pitch = job.fit.w * 4;
    band_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(rows));
    if (!rasterizer_.rows(*e.svg, job.fit, job.row, rows, band_.data(), pitch)) return false;
    const unsigned char* pixels = band_.data();
    if (textureFormat_ != SDL_PIXELFORMAT_RGBA32) {
        if (!convertRows(textureFormat_, job.fit.w, rows, band_.data(), converted_)) return false;
        pixels = converted_.data();
    }
    SDL_Rect rect{0, job.row, job.fit.w, rows};
    if (SDL_UpdateTexture(job.texture.get(), &rect, pixels, pitch) != 0) return false;
    job.row += rows;
    return true;
}

const ArtCache::Raster* ArtCache::finish(Job& job, Entry& e) {
    const int w = job.fit.w, h = job.fit.h;
    SDL_Texture* t = job.texture.release();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    e.sizes.push_back({Raster{t, w, h}, job.w, job.h, frame_});
    return &e.sizes.back().raster;
}

void ArtCache::done(Entry& e) {
    // The parsed picture stays only while more of it is queued; the next raster parses again.
    if (e.queued.empty()) e.svg.reset();
}

void ArtCache::dequeued(Entry& e, const Job& job) {
    auto at = std::find(e.queued.begin(), e.queued.end(), std::pair{job.w, job.h});
    if (at != e.queued.end()) e.queued.erase(at);
}

const ArtCache::Raster* ArtCache::rasterise(const std::string& art, Entry& e, int w, int h) {
    // Needed for this frame: a preparation of this size under way is finished now.
    auto under = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) {
        return j.started && j.art == art && near(j.w, w) && near(j.h, h);
    });
    Job job;
    if (under != queue_.end()) {
        job = std::move(*under);
        queue_.erase(under);
        dequeued(e, job);
    } else {
        job = Job(art, w, h);
        if (!begin(job, e)) return nullptr;
    }
    const Raster* r = nullptr;
    if (rasteriseRows(job, e, job.fit.h - job.row))
        r = finish(job, e);
    else
        noTexture(art);
    done(e);
    // A whole picture's pixels are not kept for the bands that follow.
    if (band_.capacity() > kKeptBandBytes) {
        std::vector<unsigned char>().swap(band_);
        std::vector<unsigned char>().swap(converted_);
    }
    return r;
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
    auto same = [&](const std::pair<int, int>& s) { return nearSize(s, w, h); };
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
    if (!nearSize(e.settled, w, h)) {
        e.settled = {w, h};
        e.settledSince = frame_;
    }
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
        // A picture that keeps this size a while gets it exact, made after the frames' drawing;
        // one that has just appeared or is changing size (a clip scaling it, however slowly) is
        // not made at all.
        if (still && frame_ - e.settledSince >= kSettleFrames && e.refine != std::pair{w, h}) {
            e.refine = {w, h};
            e.queued.emplace_back(w, h);
            queue_.emplace_front(art, w, h, true);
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
    w = std::max(w, 1);
    h = std::max(h, 1);
    Entry& e = entries_[art];
    if (e.loaded && !e.broken) {
        if (Sized* s = made(e, w, h)) {
            s->lastUsed = frame_;  // wanted again: kept as if drawn
            return;
        }
    }
    auto same = [&](const std::pair<int, int>& s) { return nearSize(s, w, h); };
    if (std::any_of(e.queued.begin(), e.queued.end(), same)) return;  // asked for already
    e.queued.emplace_back(w, h);
    queue_.emplace_back(art, w, h);
}

// One step of the oldest job on this thread: parsing it (and making its texture) or a band of
// its rows, each only when its expected cost fits before `until`, but for the frame's first
// step, which always runs so that every preparation ends. False when nothing more fits.
bool ArtCache::step(double until) {
    Job& job = queue_.front();
    Entry& entry = entries_[job.art];
    Entry* e = ready(job.art);
    auto drop = [&] {
        dequeued(entry, job);
        queue_.pop_front();
        done(entry);
        return true;
    };
    if (!e) return drop();
    if (job.refine && e->refine != std::pair{job.w, job.h}) return drop();  // it moved on
    double now = seconds();
    auto fits = [&](double cost) { return unlimited_ || !stepped_ || now + cost <= until; };
    if (!job.started) {
        if (Sized* s = made(*e, job.w, job.h)) {
            s->lastUsed = frame_;  // wanted again: kept as if drawn
            return drop();
        }
        double bytes = static_cast<double>(e->svg ? 0 : e->bytes.size());
        if (!fits(costs_.parsePerByte * bytes)) return false;
        if (!begin(job, *e)) return drop();
        if (bytes > 0) learn(costs_.parsePerByte, bytes, now);
        return true;
    }
    if (job.row < job.fit.h) {
        // Some parts of a picture cost more than others: the rows are planned to fill only part
        // of the time left.
        double perRow = costs_.rowPerPixel * job.fit.w;
        int rows =
            unlimited_ ? job.fit.h : static_cast<int>(kPlannedShare * (until - now) / perRow);
        if (rows < 1) {
            if (stepped_) return false;
            rows = 1;
        }
        int before = job.row;
        if (!rasteriseRows(job, *e, rows)) {
            noTexture(job.art);
            return drop();
        }
        learn(costs_.rowPerPixel, static_cast<double>(job.row - before) * job.fit.w, now);
        if (job.row < job.fit.h) return true;
    }
    if (job.refine) e->refine = {0, 0};
    finish(job, *e);
    return drop();
}

void ArtCache::prepareAll() {
    bool was = unlimited_;
    unlimited_ = true;
    if (worker_) {
        for (submitQueued(); !inFlight_.empty() || upload_; submitQueued()) receive(0, true);
    } else {
        while (!queue_.empty()) step(0);
    }
    unlimited_ = was;
}

// Hands the worker the oldest jobs, a few at a time so that a later request can still come
// first; what is made already or no longer wanted is dropped here.
void ArtCache::submitQueued() {
    while (inFlight_.size() < kInFlight && !queue_.empty()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        Entry& entry = entries_[job.art];
        Entry* e = ready(job.art);
        Sized* s = e ? made(*e, job.w, job.h) : nullptr;
        bool moved = e && job.refine && e->refine != std::pair{job.w, job.h};
        if (!e || s || moved) {
            if (s) s->lastUsed = frame_;  // wanted again: kept as if drawn
            dequeued(entry, job);
            continue;
        }
        RasterRequest req{job.w, job.h};
        if (e->natural.x > 0) req = rasterRequest(e->natural, job.w, job.h, maxSide_);
        std::uint64_t id = nextTask_++;
        worker_->submit({id, e->bytes, req.width, req.height, textureFormat_});
        inFlight_.emplace(id, std::move(job));
    }
}

// Copies what the worker has finished into textures until `until`, a band of rows at a time;
// the frame's first band always goes, so every upload ends. With `wait`, blocks for the worker.
void ArtCache::receive(double until, bool wait) {
    for (;;) {
        if (!upload_) {
            if (inFlight_.empty()) return;
            std::optional<RasterWorker::Result> r = worker_->take(wait);
            if (!r) return;
            startUpload(*r);
            if (!upload_) continue;
            stepped_ = true;  // making the texture is a step of its own
        }
        if (!uploadRows(until)) return;
        if (wait) return;
    }
}

void ArtCache::startUpload(RasterWorker::Result& result) {
    auto at = inFlight_.find(result.id);
    if (at == inFlight_.end()) return;
    Job job = std::move(at->second);
    inFlight_.erase(at);
    Entry& e = entries_[job.art];
    dequeued(e, job);
    if (job.refine && e.refine == std::pair{job.w, job.h}) e.refine = {0, 0};
    if (e.broken || made(e, job.w, job.h)) return;  // made meanwhile, for a frame that needed it
    if (!result.ok) {
        notAPicture(job.art, e);
        return;
    }
    job.fit = result.fit;
    job.texture.reset(SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC,
                                        job.fit.w, job.fit.h));
    if (!job.texture) {
        noTexture(job.art);
        return;
    }
    job.row = 0;
    upload_ = Upload{std::move(job), std::move(result.pixels)};
}

bool ArtCache::uploadRows(double until) {
    Job& job = upload_->job;
    const int w = job.fit.w, h = job.fit.h, pitch = w * 4;
    while (job.row < h) {
        double now = seconds();
        int rows = h - job.row;
        if (!unlimited_) {
            rows = std::min(rows, static_cast<int>(kPlannedShare * (until - now) /
                                                   (costs_.uploadPerPixel * w)));
            if (rows < 1) {
                if (stepped_) return false;
                rows = 1;
            }
        }
        SDL_Rect rect{0, job.row, w, rows};
        const unsigned char* from = upload_->pixels.data() + static_cast<std::size_t>(job.row) *
                                                                 static_cast<std::size_t>(pitch);
        if (SDL_UpdateTexture(job.texture.get(), &rect, from, pitch) != 0) {
            noTexture(job.art);
            upload_.reset();
            return true;
        }
        job.row += rows;
        learn(costs_.uploadPerPixel, static_cast<double>(rows) * w, now);
    }
    Entry& e = entries_[job.art];
    if (!made(e, job.w, job.h)) finish(job, e);
    upload_.reset();
    return true;
}

void ArtCache::learn(double& perUnit, double units, double since) {
    double measured = (seconds() - since) / std::max(units, 1.0);
    perUnit += 0.25 * (measured - perUnit);
    stepped_ = true;
}

void ArtCache::beginFrame(bool unlimited) {
    ++frame_;
    unlimited_ = unlimited;
    frameStart_ = seconds();
}

void ArtCache::endFrame() {
    double start = seconds(), until = start + prepareBudget_;
    stepped_ = false;
    if (worker_) {
        receive(until, false);
        submitQueued();
    } else {
        while (!queue_.empty() && step(until)) {
        }
    }
    lastPrepare_ = seconds() - start;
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
