#pragma once
// How an analytics service records one event: a trace line
// {"ev":"analytics","service":..,"name":..,"params":{..}} and a JSON line in its own file in
// the preference folder. Nothing leaves the device.
#include <string>

#include "engine/world.h"
#include "services/AnalyticsFiles.h"

namespace trickery {

inline void recordAnalytics(eng::World& world, const char* service, const std::string& name,
                            const std::string& levelNum) {
    nlohmann::ordered_json params = {{"Level num", levelNum}};
    world.trace().emit("analytics", {{"service", service}, {"name", name}, {"params", params}});
    nlohmann::ordered_json line = {{"t", world.time().time}, {"name", name}, {"params", params}};
    AnalyticsFiles::append(world, std::string("analytics_") + service + ".jsonl", line.dump());
}

}  // namespace trickery
