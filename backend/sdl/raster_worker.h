#pragma once
// Rasterises SVG pictures on a thread of its own, so that making art ahead costs the main
// thread only the copy of finished pixels into a texture. Each task carries its own copy of the
// file and is parsed on the thread; nothing is shared with the main thread but the two queues.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdl/svg_raster.h"

namespace sdl {

class RasterWorker {
  public:
    struct Task {
        std::uint64_t id = 0;
        std::string svg;
        int width = 0, height = 0;  ///< the request: one of them 0 (see SvgPicture::fit)
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
    };
    struct Result {
        std::uint64_t id = 0;
        bool ok = false;
        SvgPicture::Fit fit;
        std::vector<unsigned char> pixels;  ///< fit.w x fit.h in the task's format, rows packed
    };

    /// A running worker; nullptr when no thread can be started (then the caller works alone).
    static std::unique_ptr<RasterWorker> start();
    ~RasterWorker();  ///< stops after the task under way; queued tasks are dropped
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    void submit(Task task);
    /// A finished task, if any; with `wait`, blocks until one is finished (one must be pending).
    std::optional<Result> take(bool wait = false);

  private:
    RasterWorker() = default;
    void run();
    static Result make(const Task& task, SvgRasterizer& rasterizer);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Task> tasks_;
    std::deque<Result> results_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sdl
