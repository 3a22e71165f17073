#pragma once
// One ad of the built-in house-ads provider, as the ads SDK hands it out: made for an ad unit,
// loaded once, shown once. Handlers are kept by name so that one can be replaced or removed.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace trickery {

struct AdObject {
    enum class Kind { Interstitial, Rewarded, Banner };
    enum class State { Idle, Loading, Loaded, Failed, Showing, Closed };
    using Handlers = std::map<std::string, std::function<void()>>;

    AdObject(Kind k, std::string unit) : kind(k), unitId(std::move(unit)) {}
    Kind kind;
    std::string unitId;
    State state = State::Idle;
    Handlers loaded, closed, failedToLoad, failedToShow, earnedReward;

    bool IsLoaded() const { return state == State::Loaded; }
    static void fire(const Handlers& handlers) {
        Handlers copy = handlers;  // a handler may replace the ad that holds it
        for (auto& [name, f] : copy)
            if (f) f();
    }
};

using AdPtr = std::shared_ptr<AdObject>;

}  // namespace trickery
