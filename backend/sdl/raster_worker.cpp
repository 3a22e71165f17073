/*
 * Turns queued SVG tasks into pixel buffers on one background thread. submit() wakes run(), which
 * works through the tasks in order and queues each outcome for take(). One mutex guards both
 * queues and the stop flag.
 */
#include "sdl/raster_worker.h"

#include <system_error>
#include <utility>

namespace sdl {

std::unique_ptr<RasterWorker> RasterWorker::start() {
    std::unique_ptr<RasterWorker> w(new RasterWorker());
    try {
        // The thread holds a raw pointer, which stays valid when the unique_ptr is moved; the
        // destructor joins before the object goes away.
        w->thread_ = std::thread([raw = w.get()] { raw->run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return w;
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so run() cannot miss the wake-up between testing its condition and
        // going to sleep.
        stop_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RasterWorker::submit(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

std::optional<RasterWorker::Result> RasterWorker::take(bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) finished_.wait(lock, [&] { return !results_.empty(); });
    if (results_.empty()) return std::nullopt;
    Result r = std::move(results_.front());
    results_.pop_front();
    return r;
}

void RasterWorker::run() {
    SvgRasterizer rasterizer;
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !tasks_.empty(); });
            if (stop_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Done without the lock, so submit() and take() need not wait for a slow picture.
        Result r = make(task, rasterizer);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            results_.push_back(std::move(r));
        }
        finished_.notify_all();
    }
}

RasterWorker::Result RasterWorker::make(const Task& task, SvgRasterizer& rasterizer) {
    Result r;
    r.id = task.id;
    auto picture = SvgPicture::parse(task.svg);
    // Failures return with the id set and ok false. They are queued too, so a waiting take() still
    // wakes.
    if (!picture) return r;
    r.fit = picture->fit(task.width, task.height);
    const int pitch = r.fit.w * 4;
    r.pixels.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(r.fit.h));
    if (!rasterizer.rows(*picture, r.fit, 0, r.fit.h, r.pixels.data(), pitch)) return r;
    if (task.format != SDL_PIXELFORMAT_RGBA32) {
        std::vector<unsigned char> converted;
        if (!convertRows(task.format, r.fit.w, r.fit.h, r.pixels.data(), converted)) return r;
        r.pixels.swap(converted);
    }
    r.ok = true;
    return r;
}

}  // namespace sdl
