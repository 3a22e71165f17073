#pragma once
// What is drawn: sprites, interface images, texts, input fields and buttons, as data the
// backend draws. The engine never draws itself.
#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/camera.h"
#include "engine/component.h"

namespace eng {

/// Anything drawn; `order` sorts above the hierarchy order (higher is in front).
class Graphic : public Component {
  protected:
    explicit Graphic(Kind kind) : Component(kind) {}

  public:
    Color color{1, 1, 1, 1};
    int order = 0;
    /// Whether a touch on this element hits it (labels usually should not).
    bool raycastTarget = true;
};

/// A picture in the world: an SVG asset drawn at `size` local units around the object.
class Sprite : public Graphic {
  public:
    Sprite() : Graphic(Kind::Sprite) { raycastTarget = false; }
    std::string art;      ///< asset path under assets/art, e.g. "levels/chest_closed.svg"
    Vec2 size{100, 100};  ///< local units; an object with a rectangle uses the rectangle
    bool flipX = false;
    bool flipY = false;
};

/// A picture filling the object's interface rectangle; empty `art` draws a plain tinted box.
class Image : public Graphic {
  public:
    Image() : Graphic(Kind::Image) {}
    std::string art;
};

enum class TextAlign { Left, Center, Right };

/// Words drawn inside the object's rectangle, wrapped to its width.
class Text : public Graphic {
  public:
    Text() : Graphic(Kind::Text) { raycastTarget = false; }
    std::string text;
    float fontSize = 48;  ///< local units (logical pixels on the canvas)
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool caret = false;  ///< set by a focused input field
};

/// A clickable element: calls its bindings when clicked while interactable.
class Button : public Component {
  public:
    bool interactable = true;
    std::vector<Binding> onClick;
    void onPointerClick(const PointerEvent&) override;
    bool handlesPointer() const override { return true; }
};

/// A single-line text field. A click focuses it; typed text and Backspace edit it; Return or a
/// click elsewhere ends the edit. The placeholder object shows while the text is empty.
class InputField : public Component {
  public:
    std::string text;
    ObjectRef placeholder;    ///< usually the child "Placeholder"
    ObjectRef textComponent;  ///< the object whose Text shows `text` (defaults to own object)
    int characterLimit = 0;   ///< 0: no limit (counted in characters, not bytes)
    std::vector<Binding> onEndEdit;

    bool focused() const;
    void setText(std::string t);
    void awake() override;
    void onPointerClick(const PointerEvent&) override;
    bool handlesPointer() const override { return true; }
    void update() override;
    void onDisable() override;

  private:
    void refresh();
};

/// One thing for the backend to draw, in world units.
struct DrawItem {
    enum class Kind { Art, Box, Text };
    Kind kind = Kind::Art;
    const std::string* art = nullptr;   ///< Art: asset path
    const std::string* text = nullptr;  ///< Text: UTF-8
    Vec2 center;                        ///< world
    Vec2 size;                          ///< world units (before rotation)
    float rotation = 0;                 ///< degrees counter-clockwise
    Color color;
    bool flipX = false, flipY = false;
    float fontSize = 0;  ///< world units
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool caret = false;  ///< draw a text caret after the text
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void draw(const std::vector<DrawItem>& items, const Camera& camera) = 0;
};

}  // namespace eng

namespace eng {

/// Calls operations on pointer events of its object, as a scene file wires them:
/// {"type": "EventTrigger", "onPointerDown": [{"target": "Pipe", "call": "Leveltwo.downOne"}]}.
class EventTrigger : public Component {
  public:
    std::vector<Binding> downCalls, upCalls, clickCalls;  ///< scene keys onPointerDown/Up/Click
    void onPointerDown(const PointerEvent&) override { call(downCalls); }
    void onPointerUp(const PointerEvent&) override { call(upCalls); }
    void onPointerClick(const PointerEvent&) override { call(clickCalls); }
    bool handlesPointer() const override { return true; }

  private:
    static void call(const std::vector<Binding>& calls) {
        for (std::size_t i = 0; i < calls.size(); ++i) calls[i].invoke();
    }
};

}  // namespace eng
