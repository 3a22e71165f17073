// Scene-file names, fields and operations of the engine's own components.
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/registry.h"
#include "engine/render.h"

namespace eng {

// The first text is the key in scene files and the second the kind of asset it names. Changing a
// key breaks scenes that use it, while the C++ member can be renamed freely. A check such as
// positive() belongs to the field just before it.
ENG_COMPONENT(Sprite) {
    t.asset("art", "art", &Sprite::art)
        .field("color", &Sprite::color)
        .field("order", &Sprite::order)
        .field("size", &Sprite::size)
        .positive()
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY)
        .field("raycastTarget", &Sprite::raycastTarget);
}

// Has no size of its own, unlike Sprite; collectArtUses takes it from the object's rect.
ENG_COMPONENT(Image) {
    t.asset("art", "art", &Image::art)
        .field("color", &Image::color)
        .field("order", &Image::order)
        .field("raycastTarget", &Image::raycastTarget);
}

ENG_COMPONENT(Text) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("align", &Text::align)
        .field("wrap", &Text::wrap)
        .field("color", &Text::color)
        .field("order", &Text::order)
        .field("raycastTarget", &Text::raycastTarget);
}

ENG_COMPONENT(Button) {
    t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

// The scene keys differ from the members here: onPointerDown fills downCalls, and so on.
ENG_COMPONENT(EventTrigger) {
    t.field("onPointerDown", &EventTrigger::downCalls)
        .field("onPointerUp", &EventTrigger::upCalls)
        .field("onPointerClick", &EventTrigger::clickCalls);
}

ENG_COMPONENT(InputField) {
    t.field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("textComponent", &InputField::textComponent)
        .field("characterLimit", &InputField::characterLimit)
        .field("onEndEdit", &InputField::onEndEdit);
}

// Binding::invoke finds "Play" and "Stop" by these exact names. playOneShot is not registered, so
// a binding cannot call it.
ENG_COMPONENT(AudioSource) {
    t.asset("clip", "sound", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .field("priority", &AudioSource::priority)
        .op("Play", &AudioSource::play)
        .op("Stop", &AudioSource::stop);
}

// Registers no operations, so scene calls start clips through Animator instead. A binding in onEnd
// with an empty clip runs at the end of any clip that finishes.
ENG_COMPONENT(Animation) {
    t.assets("clips", "clip", &Animation::clips)
        .asset("playOnStart", "clip", &Animation::playOnStart)
        .field("onEnd", &Animation::onEnd);
}

// States are clip names: Play hands its argument unchanged to Animation::play, which is why the
// argument is declared as a clip too.
ENG_COMPONENT(Animator) {
    t.assets("states", "clip", &Animator::states)
        .asset("defaultState", "clip", &Animator::defaultState)
        .field("onEnd", &Animator::onEnd)
        .op("Play", &Animator::Play)
        .argAsset("clip");
}

ENG_COMPONENT(BoxCollider) {
    t.field("size", &BoxCollider::size)
        .positive()
        .field("offset", &BoxCollider::offset)
        .field("isTrigger", &BoxCollider::isTrigger);
}

ENG_COMPONENT(CircleCollider) {
    t.field("radius", &CircleCollider::radius)
        .positive()
        .field("offset", &CircleCollider::offset)
        .field("isTrigger", &CircleCollider::isTrigger);
}

// Three points are the fewest that enclose an area.
ENG_COMPONENT(PolygonCollider) {
    t.field("points", &PolygonCollider::points)
        .pointCount(3, 8)
        .field("offset", &PolygonCollider::offset)
        .field("isTrigger", &PolygonCollider::isTrigger);
}

}  // namespace eng

namespace eng {
// Referenced by the World so that a static link keeps the registrations above.
void linkProbe();
// The call matters although it returns nothing: it refers to the file that defines linkProbe, so a
// static link keeps that file as well.
void linkBuiltinComponents() {
    linkProbe();
}
}  // namespace eng
