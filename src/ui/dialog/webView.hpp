// A page of the help site or of the resources, in the device's web view.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class WebView;

class WebViewDialog : public Dialog {
public:
    struct Params {
        std::string title = _("使用說明");
        /// The help page of the active language unless given.
        std::optional<std::string> path;
        /// Without one the path is an address.
        std::optional<Dir> dir;
        Answer onClose;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;
    void destroyScene() override { closePage(); }

private:
    void addAddress();
    void openPage();
    void closePage();
    void showLoadingSign();
    void hideLoadingSign();

    std::string url;
    Ref<Shape> pageArea;
    Ref<WebView> webView;
    Ref<Group> loadingSign;
    Ref<Image> gear;
    Timer turning;
};

} // namespace vemdrel
