/*
 * Walks the draw list in its given order, converts world units to screen pixels and makes a page
 * call for each visible picture, box or text line. Text is laid out around its centre as if
 * unturned, and the angle is passed along with the offsets. The caret is a plain box, so its turn
 * about that centre is worked out here.
 */
#include "web/web_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/text_layout.h"
#include "web/js.h"

namespace web {

int WebPainter::artId(const std::string& art) {
    auto it = ids_.find(art);
    // Each path is asked for once; whatever id the page gave is reused for the painter's lifetime.
    if (it != ids_.end()) return it->second;
    int id = tw_art_id(art.c_str());
    ids_.emplace(art, id);
    return id;
}

void WebPainter::items(const std::vector<eng::DrawItem>& list, const eng::Camera& camera,
                       double clock) {
    // The half height covers half the screen: 1920 pixels and a half height of 5 give 192 pixels
    // per unit.
    float ppu = eng::kScreenHeight / (2 * camera.halfHeight);  // logical pixels per world unit
    for (const eng::DrawItem& item : list) {
        eng::Vec2 c = camera.worldToScreen(item.center);
        const eng::Color& k = item.color;
        if (item.kind == eng::DrawItem::Kind::Text) {
            text(item, c, ppu, clock);
            continue;
        }
        float w = std::fabs(item.size.x) * ppu, h = std::fabs(item.size.y) * ppu;
        // Sizes under a quarter pixel are skipped. The fabs above drops the sign of a size, so
        // mirroring comes from the flip flags alone.
        if (w < 0.25f || h < 0.25f) continue;
        if (item.kind == eng::DrawItem::Kind::Box || !item.art) {
            tw_box(c.x, c.y, w, h, item.rotation, k.r, k.g, k.b, k.a);
            continue;
        }
        tw_art(artId(*item.art), c.x, c.y, w, h, item.rotation, k.r, k.g, k.b, k.a,
               item.flipX ? 1 : 0, item.flipY ? 1 : 0);
    }
}

void WebPainter::text(const eng::DrawItem& item, eng::Vec2 c, float ppu, double clock) {
    if (!item.text) return;
    float px = item.fontSize * ppu;
    if (px < 1) return;
    float rw = std::fabs(item.size.x) * ppu;
    const eng::TextMetrics& m = eng::textMetrics();
    const std::string& s = *item.text;
    std::vector<eng::TextLine> lines = eng::breakLines(s, px, item.bold, item.wrap ? rw : 0, m);
    // An empty text still gets one line, which gives the caret of an empty field a place to stand.
    if (lines.empty()) lines.push_back({});
    float lh = m.lineHeight(px, item.bold);
    // Centres the block vertically: three lines of 40 pixels start at -60, -20 and 20.
    float top = -lh * static_cast<float>(lines.size()) / 2;
    const eng::Color& k = item.color;
    float lastX = 0, lastW = 0, lastTop = top;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const eng::TextLine& line = lines[n];
        float x = item.align == eng::TextAlign::Left    ? -rw / 2
                  : item.align == eng::TextAlign::Right ? rw / 2 - line.width
                                                        : -line.width / 2;
        float y = top + lh * static_cast<float>(n);
        if (line.end > line.begin)
            tw_text(s.data() + line.begin, static_cast<int>(line.end - line.begin), c.x, c.y,
                    item.rotation, x, y, px, item.bold ? 1 : 0, k.r, k.g, k.b, k.a);
        // Recorded for empty lines too, so after a trailing line break the caret stands on the new
        // line.
        lastX = x, lastW = line.width, lastTop = y;
    }
    // The caret shows for the first 0.6 s of each second.
    if (!item.caret || std::fmod(clock, 1.0) >= 0.6) return;
    // The caret stands after the last line (turned with the text about its centre).
    float cw = std::max(2.0f, std::round(px * 0.08f)), ch = lh * 0.76f;
    // This is the caret's centre, half a caret width clear of the text. Its height is 0.76 of the
    // line, so starting 0.12 down leaves equal space above and below.
    float mx = lastX + lastW + cw, my = lastTop + lh * 0.12f + ch / 2;
    // At 90 degrees an offset of (10, 0) becomes (0, -10): the end of the line points up the
    // screen.
    float r = item.rotation * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    // Screen y runs down, so a counter-clockwise turn is (x cos + y sin, -x sin + y cos).
    tw_box(c.x + mx * cs + my * sn, c.y - mx * sn + my * cs, cw, ch, item.rotation, k.r, k.g, k.b,
           k.a);
}

}  // namespace web
