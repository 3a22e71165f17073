/*
 * Turns each event into one line of JSON, stamped with frame and time, and hands it to each sink.
 */
#include "engine/trace.h"

#include <cmath>

namespace eng {

void Trace::emit(const std::string& ev, nlohmann::ordered_json fields) {
    if (sinks_.empty()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["f"] = frame_;
    line["t"] = std::round(time_ * 1e4) / 1e4;
    line["ev"] = ev;
    for (auto& [k, v] : fields.items()) line[k] = v;
    // Invalid UTF-8 is replaced here; dump's default would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (auto& s : sinks_) s(text);
}

}  // namespace eng
