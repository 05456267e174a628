// The computer as a device: its clipboard, its browser and its mail program.
#pragma once

#include "platform/device.hpp"

namespace vemdrel {

/// Needs SDL's video to be running.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DeviceInfo facts) : facts(std::move(facts)) {}

    const DeviceInfo& info() const override { return facts; }

    void vibrate() override {}
    void setIdleTimer(bool isEnabled) override;
    void copyToClipboard(const std::string& text) override;
    /// Web and mail addresses only: a page or a server must not get a local file or program started.
    bool openUrl(const std::string& url) override;
    void showStorePage(const StoreIds& ids) override;
    void composeMail(const Mail& mail) override { openUrl(mailUrl(mail)); }
    void requestExit() override;

    static std::string mailUrl(const Mail& mail);

private:
    DeviceInfo facts;
};

} // namespace vemdrel
