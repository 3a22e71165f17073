#pragma once
// Two hot spots that must both be held to arm a pinch.
namespace trickery::mechanics {

struct HotSpots {
    bool DownOne = false;
    bool DownTwo = false;
    void downOne() { DownOne = true; }
    void UpOne() { DownOne = false; }
    void downTwo() { DownTwo = true; }
    void upTwo() { DownTwo = false; }
    bool armed() const { return DownOne && DownTwo; }
};

}  // namespace trickery::mechanics
