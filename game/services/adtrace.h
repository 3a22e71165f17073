#pragma once
// The trace line every ad call leaves: {"ev":"ad","call":..,"route":..,"shown":..}.
#include "engine/world.h"

namespace trickery {

inline void traceAd(eng::World& world, const char* call, const char* route, bool shown) {
    world.trace().emit("ad", {{"call", call}, {"route", route}, {"shown", shown}});
}

}  // namespace trickery
