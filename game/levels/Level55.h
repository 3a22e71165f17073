#pragma once
// Level 27, the safe: four lamps light one after another in the order of a random four-digit
// code; the player enters that order on the digit keys 1-4 and confirms it on the level's
// Level31. The lamps keep showing the code, with a pause between rounds, until the safe opens.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/coro.h"
#include "engine/registry.h"
#include "levels/Level31.h"

namespace trickery {

class Level55 : public eng::Component {
  public:
    static constexpr int kLamps = 4;
    /// Every code uses the digits 1 to 4 once, one digit per lamp.
    static constexpr std::array<int, 11> kCodes = {1234, 1324, 1432, 4312, 4231, 2134,
                                                   2431, 2143, 3142, 3421, 3124};

    eng::ComponentRef<Level31> level31;         ///< checks the entered code and wins
    eng::ObjectRef Lon1, Lon2, Lon3, Lon4;      ///< lamp 1 to 4 lit
    eng::ObjectRef Loff1, Loff2, Loff3, Loff4;  ///< lamp 1 to 4 unlit
    float waiter = 11;                          ///< seconds each lamp stays lit (the scene sets it)
    float pause = 2;  ///< seconds with every lamp dark before the code shows again
    int value = 0;    ///< the chosen code
    std::string str;  ///< its decimal text
    eng::ObjectRef OpenSafe;
    eng::ObjectRef CloseSafe;

    void start() override;
    void update() override;

    /// A digit key: appends `digit` to the entered code (at most one digit per lamp).
    void Digit(int digit);
    /// Clears the entered code.
    void Reset();

    /// The code as entered so far.
    std::string entered() const;

  private:
    eng::Task showCode();
    /// Lights the lamp the code character `c` names ("1" to "4"; another lights nothing).
    void light(char c, bool on);
    bool open() const;
    void setEntered(const std::string& code);
};

}  // namespace trickery
