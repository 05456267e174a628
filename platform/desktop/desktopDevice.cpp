/*
 * Carries out device requests through SDL. Store pages and mails are turned into addresses with
 * their values percent-encoded, and then take the same way through `openUrl`, which refuses other
 * schemes.
 */
#include "platform/desktop/desktopDevice.hpp"

#include <SDL.h>
#include <fmt/core.h>

namespace vemdrel {

namespace {

// Works on bytes, so one character of UTF-8 can give several escapes: "é" becomes "%C3%A9", and a
// space "%20". The "@" stays as it is, which keeps mail addresses readable.
std::string percentEncoded(const std::string& text) {
    constexpr std::string_view kPlainMarks = "-._~@";
    std::string encoded;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        const bool isPlain = (code < 0x80 && SDL_isalnum(code)) || kPlainMarks.find(byte) != std::string_view::npos;
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", code);
    }
    return encoded;
}

} // namespace

void DesktopDevice::setIdleTimer(bool isEnabled) { isEnabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

void DesktopDevice::copyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool DesktopDevice::openUrl(const std::string& url) {
    const bool isKnown = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return isKnown && SDL_OpenURL(url.c_str()) == 0;
}

void DesktopDevice::showStorePage(const StoreIds& ids) {
    openUrl(facts.model.starts_with("iP")
                ? "https://apps.apple.com/app/id" + percentEncoded(ids.ios)
                : "https://play.google.com/store/apps/details?id=" + percentEncoded(ids.android));
}

void DesktopDevice::requestExit() {
    // The event only joins SDL's queue, so the caller goes on running until the event loop takes
    // it out.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

std::string DesktopDevice::mailUrl(const Mail& mail) {
    return fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail.to), percentEncoded(mail.subject),
                       percentEncoded(mail.body));
}

} // namespace vemdrel
