/*
 * Answers the game's device calls through the page's functions and records vibration, links and
 * sharing in the world's trace. Before attach there is no world: the trace is skipped and no store
 * page is found, but the page is still called.
 */
#include "web/web_device.h"

#include <cstdlib>
#include <vector>

#include "engine/assets.h"
#include "engine/world.h"
#include "sdl/languages.h"
#include "web/js.h"

namespace web {

void WebDevice::vibrate() {
    if (world_) world_->trace().emit("vibrate");
    // A zero answer means the page did not vibrate, and the picture shakes instead.
    if (!tw_vibrate(150)) feedback_.shake();
}

std::string WebDevice::storePage() const {
    if (!world_) return {};
    const auto& s = world_->assets().settings();
    auto it = s.find("StorePageAddress");
    return it != s.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void WebDevice::openUrl(const std::string& address) {
    if (world_) world_->trace().emit("url", {{"address", address}});
    // A browser cannot follow a store link; the store's web page stands in.
    bool storeLink = address.rfind("market://", 0) == 0;
    // An empty address is treated like a store link, so both end at the StorePageAddress setting.
    std::string target = storeLink || address.empty() ? storePage() : address;
    if (target.empty()) {
        if (world_)
            world_->log("cannot open " + address + " (no StorePageAddress in settings.json)");
        return;
    }
    if (!tw_open_url(target.c_str()) && world_)
        world_->log("cannot open " + target + " (the browser blocked the new tab)");
}

void WebDevice::share(const std::string& text) {
    if (world_) world_->trace().emit("share", {{"text", text}});
    tw_share(text.c_str(), "Link copied");
}

std::string WebDevice::systemLanguage() {
    // The first non-empty result is kept, so a later change of the browser's languages has no
    // effect on this object.
    if (!language_.empty()) return language_;
    std::vector<std::string> codes;
    if (char* list = tw_languages()) {
        std::string all(list);
        std::free(list);
        std::size_t from = 0;
        // The last code has no comma, so its end is the text's length and from then passes it,
        // ending the loop. "pt-BR,ru" (length 8) yields "pt-BR" with from = 6, then "ru" with from
        // = 9.
        while (from <= all.size()) {
            std::size_t comma = all.find(',', from);
            if (comma == std::string::npos) comma = all.size();
            std::string code = all.substr(from, comma - from);  // "pt-BR", "ru"
            if (!code.empty()) codes.push_back(code);
            from = comma + 1;
        }
    }
    language_ = sdl::systemLanguageFrom(codes);
    return language_;
}

}  // namespace web
