// The five switches, and the ways to the help page, the fan page and support.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

/// Built afresh for every show, so its switches start as the settings stand.
class SettingsDialog : public Dialog {
public:
    struct Params {
        Answer onOK;
    } params;

    void createScene() override;

private:
    void addSwitch(double y, const std::string& caption, bool isOn, std::function<void(bool)> onRelease);
    void addLinks(double y);
};

} // namespace vemdrel
