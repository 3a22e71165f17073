/*
 * Supplies the interface texts in two languages and draws the layer that lies over the game.
 * draw() goes from back to front: finger dots, the toast, the hint, then the list of controls,
 * which covers them all when open. Text is looked up by the current language at each draw, so a
 * language change shows in the next frame. Positions are logical pixels, which Painter scales to
 * the window.
 */
#include "sdl/overlay.h"

#include <algorithm>

namespace sdl {

namespace {
const eng::Color kInk{0.169f, 0.176f, 0.259f, 1};  // #2B2D42
const eng::Color kPaper{0.957f, 0.922f, 0.851f, 1};

// Multiplies the colour's own alpha instead of replacing it, so fades can be applied to a colour
// that is already translucent.
eng::Color faded(eng::Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}
}  // namespace

const OverlayTexts& overlayTexts(int language) {
    static const OverlayTexts english{
        "Mouse and keyboard",
        "Press F1 or Esc to close",
        "F1: mouse and keyboard controls",
        "Link copied",
        "Opening the store page…",
        "No browser: store address copied",
        {
            {"Left click", "tap"},
            {"Left drag", "drag, slide"},
            {"Left hold", "long press"},
            {"Right click", "pin a finger; again to lift"},
            {"Pin, then drag", "two fingers: hold, pinch"},
            {"Ctrl + drag", "two fingers: spread, pinch"},
            {"S", "shake"},
            {"Arrow keys", "tilt"},
            {"U (hold)", "upside down"},
            {"Keyboard", "type in a text field"},
            {"Esc", "back"},
            {"F11", "full screen"},
            {"F1", "show or hide this list"},
        },
    };
    static const OverlayTexts russian{
        "Мышь и клавиатура",
        "F1 или Esc — закрыть",
        "F1: управление мышью и клавиатурой",
        "Ссылка скопирована",
        "Открываем страницу игры…",
        "Нет браузера: адрес игры скопирован",
        {
            {"Левый щелчок", "касание"},
            {"Тянуть левой", "перетащить, провести"},
            {"Держать левую", "долгое нажатие"},
            {"Правый щелчок", "поставить / снять палец"},
            {"Прижать, тянуть", "два пальца: хват, щипок"},
            {"Ctrl + тянуть", "развести и свести пальцы"},
            {"S", "встряхнуть"},
            {"Стрелки", "наклонить"},
            {"U (держать)", "перевернуть"},
            {"Клавиатура", "ввод текста в поле"},
            {"Esc", "назад"},
            {"F11", "полный экран"},
            {"F1", "показать / скрыть список"},
        },
    };
    return language == 1 ? russian : english;
}

void Overlay::pill(Painter& p, const std::string& text, float y, float alpha) const {
    // The pill grows with its text up to a cap: a label 500 wide gives 596, one of 1000 stops at
    // 1040. The corner radius of 52 is half the height, which makes the ends round.
    float w = std::min(kPillMaxWidth, p.labelWidth(text, kPillPx, true) + kPillPadding);
    p.panel({540, y}, {w, 104}, 52, faded(kInk, 0.92f * alpha));
    p.label(text, {540, y}, kPillPx, true, faded(kPaper, alpha));
}

void Overlay::drawHelp(Painter& p) const {
    const OverlayTexts& texts = overlayTexts(language_);
    const auto& lines = texts.lines;
    const float rowH = 78, titleH = 150, footH = 110;
    const float actionLeft = kKeysLeft + kKeysWidth + 20;
    // The panel is centred on the screen's middle, y = 960. Thirteen lines give h = 150 + 13 * 78
    // + 110 = 1274 and top = 323.
    float h = titleH + lines.size() * rowH + footH, top = 960 - h / 2;
    p.panel({540, 960}, {1080, 1920}, 0, faded(kInk, 0.6f));
    p.panel({540, 960}, {kPanelWidth, h}, 48, kPaper);
    p.label(texts.title, {540, top + 80}, kTitlePx, true, kInk);
    float y = top + titleH + rowH / 2;
    for (const ControlLine& l : lines) {
        // Painter::label takes the centre of the column and, for left alignment, steps back half
        // the wrap width. Here 60 + 190 = 250 is passed and the text starts at 60.
        p.label(l.keys, {kKeysLeft + kKeysWidth / 2, y}, kRowPx, true, kInk, kKeysWidth,
                eng::TextAlign::Left);
        p.label(l.action, {actionLeft + kActionWidth / 2, y}, kRowPx, false, kInk, kActionWidth,
                eng::TextAlign::Left);
        y += rowH;
    }
    p.label(texts.footer, {540, top + h - footH / 2 - 6}, kFooterPx, false, faded(kInk, 0.7f));
}

void Overlay::draw(Painter& p, const Feedback& feedback,
                   const std::vector<Emulation::Dot>& dots) const {
    for (const Emulation::Dot& d : dots)
        p.dot(d.position, d.pinned ? 46 : 34, d.pinned ? 1.0f : 0.7f);
    if (float a = feedback.toastAlpha(); a > 0) pill(p, feedback.toast, 1500, a);
    if (hintStart_ >= 0 && !help_) {
        double t = feedback.clock - hintStart_;
        if (t >= 0 && t < kHintSeconds) {
            // The smallest term wins: fade in over 0.3 s, full strength, fade out over the last
            // 0.5 s. At t = 0.15 and at t = 6.75 alpha is 0.5.
            float a = static_cast<float>(std::min({1.0, t / 0.3, (kHintSeconds - t) / 0.5}));
            pill(p, overlayTexts(language_).hint, 1860,
                 a);  // the banner strip: nothing to touch there
        }
    }
    if (help_) drawHelp(p);
}

}  // namespace sdl
