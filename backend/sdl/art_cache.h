#pragma once
// SVG art as textures. A picture standing still is rasterised at the size it has on screen, so
// it is drawn texel for pixel; a picture whose size changes from frame to frame (a clip scaling
// it, a ripple growing) is drawn scaled from the smallest texture that covers it, rasterised at
// most once per size step of sqrt 2. Pictures can be prepared ahead of their first draw: the
// queue is worked off within a time budget each frame, a large picture a band of rows at a time
// over several frames. The textures are bounded in bytes and the least recently used go first.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "sdl/raster_worker.h"
#include "sdl/svg_raster.h"

namespace sdl {

class ArtCache {
  public:
    using Log = std::function<void(const std::string&)>;
    /// The textures' byte budget: this, or eight screens' worth of pixels on a larger output.
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{16} << 20;
    /// With `worker`, preparations are rasterised on a thread of their own and the frame's
    /// budget goes to copying finished pixels into textures; without one (or when no thread can
    /// be started) they are rasterised on this thread, a band of rows at a time.
    ArtCache(SDL_Renderer* renderer, std::string artRoot, Log log,
             std::size_t budgetBytes = kDefaultBudgetBytes, bool worker = true);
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
    /// The picture `art` (a path under art/) for about w x h output pixels; nullptr when the
    /// file is missing or cannot be drawn (reported once, by name). Good until the next get()
    /// or endFrame().
    const Raster* get(const std::string& art, int w, int h);

    /// Asks for `art` at w x h output pixels before it is first drawn; done by endFrame() within
    /// its time budget, oldest request first. A picture already made at that size is skipped.
    void prepare(const std::string& art, int w, int h);
    std::size_t pendingPreparations() const {
        return queue_.size() + inFlight_.size() + (upload_ ? 1 : 0);
    }
    /// Works off every queued preparation now (tests, screenshots).
    void prepareAll();

    /// How long endFrame() may work on the queue each frame.
    void setPrepareBudget(double seconds) { prepareBudget_ = seconds; }
    double prepareBudget() const { return prepareBudget_; }
    /// Starts a frame: `unlimited` rasterises every exact size (screenshots).
    void beginFrame(bool unlimited);
    /// Works on the queue until the frame's budget is spent, then keeps the textures within
    /// their byte budget.
    void endFrame();
    /// The time the last endFrame() spent on the queue.
    double lastPrepareSeconds() const { return lastPrepare_; }
    std::size_t textureCount() const;
    std::size_t textureBytes() const { return bytes_; }

  private:
    struct Sized {
        Raster raster;
        int w, h;  // requested size
        std::uint64_t lastUsed;
    };
    struct Entry {
        bool loaded = false, broken = false, builtin = false;
        std::string bytes;
        std::unique_ptr<SvgPicture> svg;          // parsed while a raster of it is being made
        std::vector<std::pair<int, int>> queued;  // the sizes its jobs in the queue ask for
        eng::Vec2 natural{0, 0};
        std::vector<Sized> sizes;
        // The sizes asked for in the frame `seenFrame` and in the frame before it.
        std::uint64_t seenFrame = 0;
        std::vector<std::pair<int, int>> seen, seenBefore;
        std::pair<int, int> refine{0, 0};  // the exact size queued for a picture standing in
        // The size it has been drawn at (within a pixel) since the frame `settledSince`.
        std::pair<int, int> settled{0, 0};
        std::uint64_t settledSince = 0;
    };
    struct DestroyTexture {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using OwnedTexture = std::unique_ptr<SDL_Texture, DestroyTexture>;
    struct Job {
        Job() = default;
        Job(std::string a, int width, int height, bool isRefine = false)
            : art(std::move(a)), w(width), h(height), refine(isRefine) {}
        std::string art;
        int w = 0, h = 0;
        bool refine = false;  // an exact size for a picture standing in: dropped once it moves
        // A raster under way: `row` of its `fit.h` rows are in the texture so far.
        bool started = false;
        SvgPicture::Fit fit;
        OwnedTexture texture;
        int row = 0;
    };
    // What the steps of a preparation cost, in seconds, as measured so far.
    struct Costs {
        double parsePerByte = 2e-8, rowPerPixel = 6e-8, uploadPerPixel = 1e-8;
    };
    bool load(const std::string& art, Entry& e);
    Entry* ready(const std::string& art);
    bool parse(const std::string& art, Entry& e);
    void notAPicture(const std::string& art, Entry& e);  // reported once: drawn as a magenta box
    void noTexture(const std::string& art);
    const Raster* rasterise(const std::string& art, Entry& e, int w, int h);
    bool begin(Job& job, Entry& e);
    bool rasteriseRows(Job& job, Entry& e, int rows);
    const Raster* finish(Job& job, Entry& e);
    void done(Entry& e);
    void dequeued(Entry& e, const Job& job);
    Sized* made(Entry& e, int w, int h);
    bool stillAt(Entry& e, int w, int h);
    bool step(double until);
    void submitQueued();
    void receive(double until, bool wait);
    void startUpload(RasterWorker::Result& result);
    bool uploadRows(double until);
    void learn(double& perUnit, double units, double since);
    void evict();
    bool hasTime() const;

    SDL_Renderer* renderer_;
    std::string root_;
    Log log_;
    std::unordered_map<std::string, Entry> entries_;
    std::deque<Job> queue_;
    std::unique_ptr<RasterWorker> worker_;
    std::unordered_map<std::uint64_t, Job> inFlight_;  // handed to the worker, by task id
    std::uint64_t nextTask_ = 1;
    struct Upload {
        Job job;
        std::vector<unsigned char> pixels;  // the worker's, in the texture's format
    };
    std::optional<Upload> upload_;  // a finished picture being copied into its texture
    SvgRasterizer rasterizer_;
    std::vector<unsigned char> band_, converted_;  // a band's pixels, and in the texture's format
    std::uint64_t frame_ = 0;
    double frameStart_ = 0;
    double prepareBudget_ = 0.003;
    Costs costs_;
    bool stepped_ = false;  // this frame has made a step of a preparation
    double lastPrepare_ = 0;
    bool unlimited_ = false;
    int maxSide_ = 4096;
    Uint32 textureFormat_ = SDL_PIXELFORMAT_RGBA32;
    std::size_t budgetBytes_;
    std::size_t bytes_ = 0;
};

}  // namespace sdl
