/*
 * Plays keyframe clips on an object and the objects its track paths name. A started clip joins
 * running_ and is applied at time 0; from then on advance moves each entry's time forward and
 * writes the sampled values into transforms, colours and active flags. A finished clip leaves
 * running_ before its end bindings run, because those may play or stop clips. Animator holds one
 * current state and plays it through the Animation on the same object, adding one if there is
 * none.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

// Needs at least one key, in time order; outside the keys the first or last value holds. Between
// them the value is linear: keys (0, 10) and (2, 20) at t = 0.5 give u = 0.25 and 12.5.
float Clip::sample(const Track& track, float t) {
    const auto& k = track.keys;
    if (t <= k.front().time) return k.front().value;
    if (t >= k.back().time) return k.back().value;
    // Finds the first key strictly later than t. The two returns above rule out both ends, so hi
    // and hi - 1 are valid keys. Of two keys at the same time, lo becomes the later one, which
    // makes the value jump there.
    auto hi = std::upper_bound(k.begin(), k.end(), t,
                               [](float v, const Key& key) { return v < key.time; });
    auto lo = hi - 1;
    // An on/off value is not blended: the earlier key holds until the next one is reached.
    if (track.property == Property::Active) return lo->value;
    float span = hi->time - lo->time;
    float u = span > 0 ? (t - lo->time) / span : 1;
    return lo->value + (hi->value - lo->value) * u;
}

namespace {

// Writes one colour channel (3 is alpha, 0 red, 1 green, otherwise blue) of each Graphic on this
// object; children are not touched.
void setAlpha(Object& o, float a, int channel) {
    for (auto& c : o.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            float* target = channel == 3   ? &g->color.a
                            : channel == 0 ? &g->color.r
                            : channel == 1 ? &g->color.g
                                           : &g->color.b;
            *target = a;
        }
    }
}

void applyTrack(Object& o, const Clip::Track& track, float v) {
    using P = Clip::Property;
    // Read afresh for each track, so separate pos.x and pos.y tracks on one object add up instead
    // of overwriting each other.
    Vec3 p = o.localPosition(), s = o.localScale();
    switch (track.property) {
        case P::PosX:
            p.x = v;
            o.setLocalPosition(p);
            break;
        case P::PosY:
            p.y = v;
            o.setLocalPosition(p);
            break;
        case P::PosZ:
            p.z = v;
            o.setLocalPosition(p);
            break;
        case P::Rot:
            o.setLocalRotation(v);
            break;
        case P::Scale:
            o.setLocalScale({v, v, s.z});
            break;
        case P::ScaleX:
            s.x = v;
            o.setLocalScale(s);
            break;
        case P::ScaleY:
            s.y = v;
            o.setLocalScale(s);
            break;
        case P::Alpha:
            setAlpha(o, v, 3);
            break;
        case P::ColorR:
            setAlpha(o, v, 0);
            break;
        case P::ColorG:
            setAlpha(o, v, 1);
            break;
        case P::ColorB:
            setAlpha(o, v, 2);
            break;
        case P::Active:
            o.setActive(v >= 0.5f);
            break;
    }
}

}  // namespace

// A clip that is already running keeps its time and counts as success; it is not restarted.
bool Animation::play(const std::string& name) {
    if (isPlaying(name)) return true;
    std::string error;
    auto clip = world().assets().clip(name, &error);
    if (!clip) {
        world().log("\"" + object().path() + "\" cannot play clip \"" + name + "\": " + error);
        return false;
    }
    running_.push_back({clip, 0});
    // Shows the first pose at once instead of leaving the old one until the next advance.
    apply(*clip, 0);
    return true;
}

void Animation::stop(const std::string& name) {
    std::erase_if(running_, [&](const Running& r) { return r.clip->name == name; });
}

void Animation::stopAll() {
    running_.clear();
}

bool Animation::isPlaying(const std::string& name) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Running& r) { return r.clip->name == name; });
}

void Animation::start() {
    if (!playOnStart.empty()) play(playOnStart);
}

void Animation::apply(const Clip& clip, float t) {
    for (const auto& track : clip.tracks) {
        // The path is looked up at each step; a track whose object is not found is skipped and the
        // others still apply.
        Object* target = track.path.empty() ? &object() : object().findPath(track.path);
        if (target) applyTrack(*target, track, Clip::sample(track, t));
    }
}

void Animation::advance(float dt) {
    ObjectRef self(&object());
    // Index loop: an end call may play or stop clips on this same component.
    for (std::size_t i = 0; i < running_.size();) {
        Running& r = running_[i];
        r.time += dt;
        // A copy of the pointer, since r dangles once the entry is erased or an end call grows
        // running_.
        auto clip = r.clip;
        // Time left over carries into the next round: length 2 and time 4.5 give 0.5. A looping
        // clip of length 0 cannot wrap, so it ends below like a one-shot.
        if (clip->loop && clip->length > 0) {
            // A frame spans a few loops at most for any real clip; a tiny length (1e-10) would
            // make the subtraction spin for ever once it no longer changes the float.
            if (r.time > clip->length * 64) r.time = std::fmod(r.time, clip->length);
            while (r.time > clip->length) r.time -= clip->length;
            apply(*clip, r.time);
            ++i;
            continue;
        }
        if (r.time < clip->length) {
            apply(*clip, r.time);
            ++i;
            continue;
        }
        // Lands exactly on the final pose, however far this frame overshot the end.
        apply(*clip, clip->length);
        // Erasing first lets an end call play the same clip again. i stays put because the next
        // entry has moved into this slot.
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        for (const Binding& b : onEnd)
            if (b.clip.empty() || b.clip == clip->name) b.invoke();
        // An end call may have destroyed the object, and running_ with it.
        if (!self) return;
        if (Animator* a = object().get<Animator>()) {
            for (const Binding& b : a->onEnd)
                if (b.clip.empty() || b.clip == clip->name) b.invoke();
        }
        if (!self) return;
    }
}

// The old state is stopped so that two states do not drive the same values. Naming the current
// state again leaves it running, or starts it anew if it has ended.
void Animator::Play(const std::string& state) {
    Animation* anim = object().get<Animation>();
    if (!anim) anim = object().add<Animation>();
    if (!current_.empty() && current_ != state) anim->stop(current_);
    current_ = state;
    anim->play(state);
}

void Animator::start() {
    if (!defaultState.empty()) Play(defaultState);
}

}  // namespace eng
