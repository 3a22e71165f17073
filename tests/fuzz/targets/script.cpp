// Fuzz target: the input-script parser, and the runner on what it accepts. The first seconds of
// a parsed script play on a level of the real game (chosen from the input's bytes); a script
// that fails its expectations is fine, a crash or an escaping exception is not.
#include "engine/script.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "LevelCount.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/world.h"

namespace {

// The script's commands that fit in a few seconds of game time (a fuzzing step stays short; a
// play-through seed still plays its opening).
std::vector<eng::script::Command> opening(const eng::script::Script& s) {
    constexpr double kMaxSeconds = 5;
    double seconds = 0;
    std::vector<eng::script::Command> out;
    for (const auto& c : s.commands) {
        switch (c.op) {
            case eng::script::Op::Frames:
                seconds += c.count / 60.0;
                break;
            case eng::script::Op::Wait:
            case eng::script::Op::Hold:
            case eng::script::Op::Drag:
            case eng::script::Op::Pinch:
                seconds += std::max(c.x, 0.0) + 3 / 60.0;
                break;
            default:
                seconds += 2 / 60.0;
        }
        if (!(seconds <= kMaxSeconds)) break;
        out.push_back(c);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = eng::script::parse(text, "fuzzed.txt");
    if (auto* e = std::get_if<eng::script::ParseError>(&parsed)) {
        (void)eng::script::formatError("fuzzed.txt", *e);
        return 0;
    }
    eng::script::Script script = std::get<eng::script::Script>(std::move(parsed));
    script.commands = opening(script);

    eng::HeadlessDevice device("English");
    eng::HeadlessMixer mixer;
    eng::Platform p;
    p.device = &device;
    p.mixer = &mixer;
    p.assetRoot = TRICKERY_ASSET_DIR;
    p.log = [](const std::string&) {};
    eng::World world(p);
    device.attach(world);
    mixer.attach(world);
    eng::ScriptRunner runner(world, script);
    std::string error;
    if (!eng::bootWorld(world, &error)) return 0;
    eng::ScriptRunner::applyPrefs(world, script);
    const int level = 1 + static_cast<int>(std::hash<std::string_view>{}(text) %
                                           static_cast<std::size_t>(trickery::kLevelCount));
    eng::startScenes(world, level);
    (void)runner.run();
    return 0;
}
