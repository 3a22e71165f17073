#pragma once
// How an analytics service records one event: a trace line
// {"ev":"analytics","service":..,"name":..,"params":{..}} and a line in the events file in the
// preference folder (AnalyticsFiles). Nothing leaves the device.
#include <string>

#include "engine/world.h"
#include "services/AnalyticsFiles.h"

namespace trickery {

inline void recordAnalytics(eng::World& world, const char* service, const std::string& name,
                            const std::string& levelNum) {
    nlohmann::ordered_json params = {{"Level num", levelNum}};
    world.trace().emit("analytics", {{"service", service}, {"name", name}, {"params", params}});
    AnalyticsFiles::record(world, service, name, params);
}

}  // namespace trickery
