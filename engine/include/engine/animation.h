#pragma once
// Named animation clips (files under assets/clips) and the components that play them.
//
// A clip file:
//   {"length": 0.3, "loop": false,
//    "tracks": [{"path": "", "property": "scale", "keys": [[0, 0], [0.2, 1.15], [0.3, 1]]},
//               {"path": "Lid", "property": "active", "keys": [[0.1, 1]]}]}
// path: "" the animated object, or a descendant path. Properties: pos.x pos.y pos.z rot scale
// (uniform x and y) scale.x scale.y alpha color.r color.g color.b active. Values between keys
// are linear; "active" steps at each key.
#include <memory>
#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/component.h"

namespace eng {

struct Clip {
    enum class Property {
        PosX,
        PosY,
        PosZ,
        Rot,
        Scale,
        ScaleX,
        ScaleY,
        Alpha,
        ColorR,
        ColorG,
        ColorB,
        Active
    };
    struct Key {
        float time;
        float value;
    };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
    };
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// Value of a track at time t (clamped to its keys).
    static float sample(const Track& track, float t);
};

/// Plays named clips on its object. Several clips may run at once.
class Animation : public Component {
  public:
    Animation() : Component(Kind::Animation) {}
    std::vector<std::string> clips;  ///< clip names this object may play
    std::string playOnStart;         ///< clip started when the component starts ("" none)
    std::vector<Binding> onEnd;      ///< called when a (matching) clip reaches its end

    /// Starts the clip; a clip that is already running is not restarted. False (with a log
    /// line) for an unknown clip.
    bool play(const std::string& name);
    void stop(const std::string& name);
    void stopAll();
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const { return !running_.empty(); }

    void start() override;
    /// Advances running clips by the scaled frame time (frame step 6).
    void advance(float dt);

  private:
    struct Running {
        std::shared_ptr<const Clip> clip;
        float time = 0;
    };
    void apply(const Clip& clip, float t);
    std::vector<Running> running_;
};

/// Named states, each playing the clip of the same name; one state at a time.
class Animator : public Component {
  public:
    std::vector<std::string> states;
    std::string defaultState;
    std::vector<Binding> onEnd;
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    void start() override;

  private:
    std::string current_;
};

}  // namespace eng
