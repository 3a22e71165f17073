/*
 * Passes the game's requests to the platform through SDL and answers with feedback_ where the
 * platform gives nothing. The world is absent until attach() is called, so tracing, logging, the
 * store page and the game's language each check world_ first and do without it. URLs pass through
 * opener_, which is systemOpener unless replaced. Orientation calls end in one SDL hint, with
 * rotations_ remembering the allowed turns between them.
 */
#include "sdl/sdl_device.h"

#include <cstdlib>
#include <vector>
#if defined(__unix__) && !defined(__ANDROID__)
#include <unistd.h>
#endif

#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "sdl/languages.h"
#include "sdl/overlay.h"

namespace sdl {

SdlDevice::SdlDevice(Feedback& feedback) : feedback_(feedback) {
    // The haptic subsystem is only used if it is already initialised; nothing here starts it. A
    // device that opens but cannot rumble is closed again, so a non-null haptic_ means rumble is
    // ready to play.
    if (SDL_WasInit(SDL_INIT_HAPTIC) && SDL_NumHaptics() > 0) {
        haptic_ = SDL_HapticOpen(0);
        if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
}

SdlDevice::~SdlDevice() {
    if (haptic_) SDL_HapticClose(haptic_);
}

void SdlDevice::log(const std::string& message) const {
    if (world_) world_->log(message);
}

void SdlDevice::vibrate() {
    if (world_) world_->trace().emit("vibrate");
    // Strength 0.6 for 150 ms. A rumble that fails to start falls through to the shake, so the
    // player gets one or the other.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.6f, 150) == 0) return;
    feedback_.shake();
}

std::string SdlDevice::storePage() const {
    if (!world_) return {};
    const auto& s = world_->assets().settings();
    // A missing or non-string setting gives an empty string, which openUrl reads as having no
    // store page.
    auto it = s.find("StorePageAddress");
    return it != s.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int SdlDevice::systemOpener(const std::string& address) {
#if defined(__unix__) && !defined(__ANDROID__)
    // SDL hands the address to xdg-open and reports success without waiting to see whether it
    // ran; with no xdg-open at all nothing can open it, so say so.
    const char* path = std::getenv("PATH");
    bool found = false;
    // Takes one PATH entry per turn: "/usr/bin:/bin" tries /usr/bin, then /bin, and stops at the
    // first executable match. Empty entries are skipped, and an unset PATH finds nothing.
    for (std::string rest = path ? path : ""; !found && !rest.empty();) {
        std::size_t colon = rest.find(':');
        std::string dir = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        found = !dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0;
    }
    if (!found) return -1;
#endif
    return SDL_OpenURL(address.c_str());
}

int SdlDevice::language() const {
    return world_ && world_->prefs().getInt("Translate") == 1 ? 1 : 0;
}

bool SdlDevice::copy(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log(std::string("cannot copy: ") + SDL_GetError());
    return false;
}

void SdlDevice::openUrl(const std::string& address) {
    if (world_) world_->trace().emit("url", {{"address", address}});
    // Store links only open on phones; a desktop gets the store's web page.
    bool storeLink = address.rfind("market://", 0) == 0;
    if (!storeLink && !address.empty() && opener_(address) == 0) return;
    std::string page = storePage();
    // A page equal to the address was either refused just above or is a store link, so it goes
    // straight to the clipboard step.
    if (!page.empty() && page != address && opener_(page) == 0) {
        feedback_.showToast(overlayTexts(language()).storeOpening);
        return;
    }
    // No browser: the press still answers, with the address on the clipboard to paste anywhere.
    if (!page.empty() && copy(page)) {
        feedback_.showToast(overlayTexts(language()).storeCopied);
        return;
    }
    log("cannot open " + address + (page.empty() ? " (no StorePageAddress in settings.json)" : ""));
}

void SdlDevice::share(const std::string& text) {
    if (world_) world_->trace().emit("share", {{"text", text}});
    copy(text);
    feedback_.showToast(overlayTexts(language()).linkCopied);
}

std::string SdlDevice::systemLanguage() {
    // setSystemLanguage fills the same field, so an override wins and the locales are not asked at
    // all.
    if (!language_.empty()) return language_;
    std::vector<std::string> codes;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends at an entry with a null language. The codes are copied into strings, so
        // the whole list can be freed in one call before they are used.
        for (SDL_Locale* l = locales; l->language; ++l) codes.emplace_back(l->language);
        SDL_free(locales);
    }
    language_ = systemLanguageFrom(codes);
    return language_;
}

void SdlDevice::setOrientation(eng::Orientation o) {
    const char* hint = "Portrait";
    switch (o) {
        case eng::Orientation::PortraitUpsideDown:
            hint = "PortraitUpsideDown";
            break;
        case eng::Orientation::LandscapeLeft:
            hint = "LandscapeLeft";
            break;
        case eng::Orientation::LandscapeRight:
            hint = "LandscapeRight";
            break;
        case eng::Orientation::AutoRotation:
            hint = rotations_.c_str();  // free rotation within what is allowed, never beyond
            break;
        case eng::Orientation::Portrait:
            break;
    }
    // Phones read this hint; a desktop window keeps its portrait screen.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, hint);
}

void SdlDevice::setAutoRotation(bool portrait, bool upsideDown, bool left, bool right) {
    std::string hint;
    // Builds the space-separated list SDL expects: portrait and left give "Portrait
    // LandscapeLeft".
    auto add = [&](bool on, const char* name) {
        if (on) hint += (hint.empty() ? "" : " ") + std::string(name);
    };
    add(portrait, "Portrait");
    add(upsideDown, "PortraitUpsideDown");
    add(left, "LandscapeLeft");
    add(right, "LandscapeRight");
    // With all four off there is nothing to turn to, so the previous set and hint stay in force.
    if (hint.empty()) return;
    rotations_ = hint;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
}

}  // namespace sdl
