#pragma once
// The event trace: one JSON object per line, stamped with the frame and game time. Headless runs
// write it to a file (--trace) and `expect event` searches it; interactive runs keep nothing.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

class Trace {
  public:
    using Sink = std::function<void(const std::string& line)>;
    /// Records {"ev": ev, ...fields} with "f" and "t". Cheap when nothing listens.
    /// Fields keep their order: {"f":..,"t":..,"ev":..,<fields>}.
    void emit(const std::string& ev,
              nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
    bool listening() const { return !sinks_.empty(); }
    void setClock(std::uint64_t frame, double time) {
        frame_ = frame;
        time_ = time;
    }

  private:
    std::vector<Sink> sinks_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace eng
