// What a device says about itself, and the few things it does for an app.
#pragma once

#include <string>

namespace vemdrel {

struct DeviceInfo {
    std::string model;
    std::string platformName;
    std::string platformVersion;
    /// "simulator" or "device".
    std::string environment;
    std::string deviceId;
    std::string localeCountry;
    std::string localeIdentifier;
    std::string localeLanguage;
    std::string uiLanguage;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

class Device {
public:
    struct StoreIds {
        std::string ios;
        std::string android;
    };

    struct Mail {
        std::string to;
        std::string subject;
        std::string body;
    };

    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;

    virtual void vibrate() = 0;
    virtual void setIdleTimer(bool isEnabled) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    /// False when nothing on the device opens such an address.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void showStorePage(const StoreIds& ids) = 0;
    virtual void composeMail(const Mail& mail) = 0;
    virtual void requestExit() = 0;

    /// A local notification, named by the number returned. A device that shows none ignores both calls.
    virtual int scheduleNotification([[maybe_unused]] double secondsAhead) { return 0; }
    virtual void cancelNotification([[maybe_unused]] int handle) {}
};

} // namespace vemdrel
