/*
 * Puts together the device description from a kind, a pixel size and a locale string, which
 * `systemLocale` can supply from the environment.
 */
#include "platform/desktop/deviceFacts.hpp"

#include <cstdlib>
#include <sys/utsname.h>

namespace vemdrel {

namespace {

DeviceInfo hardware(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::android: return {"Android Phone", "Android", "13", "device", "desktop-android"};
    case DeviceKind::ios: return {"iPhone", "iPhone OS", "16.4", "device", "desktop-ios"};
    case DeviceKind::simulator: break;
    }
    utsname system{};
    // The struct starts zeroed, so if this call fails the system's name and release are empty
    // strings.
    uname(&system);
    return {"Desktop", system.sysname, system.release, "simulator", "desktop-simulator"};
}

/// Phones name written Chinese by its script.
std::string uiLanguage(const std::string& language, const std::string& country) {
    if (language != "zh") return language;
    return country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

} // namespace

std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value && *value) return value;
    }
    return "C";
}

DeviceInfo deviceFacts(DeviceKind kind, Vec2 pixels, const std::string& locale) {
    // "zh_TW.UTF-8" is cut to "zh_TW", then split into "zh" and "TW", which gives "zh-Hant" for
    // the interface. "C" has no underscore and becomes "en_US", so the separator below is always
    // found.
    std::string identifier = locale.substr(0, locale.find_first_of(".@"));
    if (identifier.find('_') == std::string::npos) identifier = "en_US";
    const std::size_t separator = identifier.find('_');

    DeviceInfo info = hardware(kind);
    info.localeIdentifier = identifier;
    info.localeLanguage = identifier.substr(0, separator);
    info.localeCountry = identifier.substr(separator + 1);
    info.uiLanguage = uiLanguage(info.localeLanguage, info.localeCountry);
    info.pixelWidth = static_cast<int>(pixels.x);
    info.pixelHeight = static_cast<int>(pixels.y);
    return info;
}

} // namespace vemdrel
