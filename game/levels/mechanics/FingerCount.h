#pragma once
// Presses minus releases seen on a member's pressable objects.
namespace trickery::mechanics {

struct FingerCount {
    int value = 0;
    void PressDown() { ++value; }
    void Pressup() { --value; }
};

}  // namespace trickery::mechanics
