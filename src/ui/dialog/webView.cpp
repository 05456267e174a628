/*
 * Slides up a full-screen sheet and opens a web page in its middle. The address is settled before
 * the dialog enters, and the web view is created only when the sheet is at rest. It is removed
 * before the sheet slides away, and again from `destroyScene` should the dialog go without an
 * exit. The loading sign covers the time until the view's first report.
 */
#include "src/ui/dialog/webView.hpp"

#include "lib/fileSystem.hpp"
#include "platform/controls.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

constexpr Color kInk = "#555";

// A path with a directory becomes a file path, empty if it cannot be resolved; a path alone is
// used as it stands. With neither, the language picks the help page: `zh_tw` gives
// `zh_tw/index.html`, `en` gives `en/rule.html`.
std::string addressOf(const WebViewDialog::Params& page) {
    if (page.path) return page.dir ? fileSystem->getPath(*page.path, *page.dir).value_or("") : *page.path;
    const std::string& language = i18n->getLanguage();
    return _APP->url.help + language + (language == "zh_tw" ? "/index.html" : "/rule.html");
}

RoundButton::Options greyButton(std::string text, double fontSize, Action onRelease) {
    return {.text = std::move(text),
            .fontSize = fontSize,
            .width = 90,
            .height = 35,
            .color = kInk,
            .colorPress = "#fff",
            .colorBorder = "#888",
            .onRelease = std::move(onRelease)};
}

} // namespace

void WebViewDialog::createScene() {
    isAutoRemove = true;
    motion = {.panelY = 0, .panelFades = false};
    addDim();
    // Takes the place of `addPanel`, so the members are assigned while the list is built. The page
    // area runs from 31 below the top to 51 above the bottom, exactly between the two rules.
    dialog = _GROUP({}, {
                            panel = _RECT({.w = _W, .h = _H, .bg = "#ddd", .noTouch = true}),
                            title = _LABEL({.fontSize = 14, .color = kInk, .maxWidth = _W - 20}, {.y = _TOP(15)}),
                            _RECT({.y = _TOP(30.5), .w = _W, .h = 1, .bg = "#aaa"}),
                            pageArea = _RECT({.y = -10, .w = _W, .h = _H - 82, .bg = "#333"}),
                            _RECT({.y = _BOTTOM(50.5), .w = _W, .h = 1, .bg = "#aaa"}),
                        });
    loadingSign = _GROUP({.parent = dialog, .y = -10, .isVisible = false},
                         {gear = _IMG("img/icon/gear.png", {.y = -10, .wh = 30, .bg = "#999"}),
                          _LABEL({.text = _("載入中"), .fontSize = 11, .color = "#999"}, {.y = 20})});
    backButton =
        _ROUND_BUTTON(greyButton(_("關閉"), 14, answering(params.onClose)), {.parent = dialog, .y = _BOTTOM(25)});
    backButton->opt.isAutoCancel = false;
}

void WebViewDialog::willEnterScene() {
    // Has to precede `addAddress`, which prints it; `openPage` loads the same string.
    url = addressOf(params);
    title->setText(params.title);
    if (_APP->debug && _IS_SIMULATOR()) addAddress();
    Dialog::willEnterScene();
}

void WebViewDialog::addAddress() {
    _LABEL({.text = url, .fontSize = 10, .color = kInk, .align = Align::left, .width = _CX - 55},
           {.parent = dialog, .y = _BOTTOM(25), .left = _LEFT(5)});
    _ROUND_BUTTON(greyButton("在瀏覽器顯示", 11, guard([this] { phone->device.openUrl(url); })),
                  {.parent = dialog, .x = _RIGHT(55), .y = _BOTTOM(25)});
}

void WebViewDialog::enterScene() {
    play(bg, {.time = 300, .easing = outQuad, .alpha = 0.6});
    play(dialog, {.time = 300, .easing = outQuad, .y = 0});
    _WAIT(300);
    // The dialog may have been removed while the sheet was sliding.
    if (!isRemoved()) openPage();
}

void WebViewDialog::exitScene() {
    // The view is placed in screen coordinates and not inside `dialog`, so it would stay put while
    // the sheet moves.
    closePage();
    play(dialog, {.time = 300, .easing = inQuad, .y = _H});
    play(bg, {.time = 300, .alpha = 0});
    _WAIT(300);
}

void WebViewDialog::openPage() {
    // The sign comes first: a local page may report before `request` returns.
    showLoadingSign();
    // Shifts the area from coordinates around the centre to those of the screen. This holds only
    // while `dialog` rests at y 0.
    webView = phone->controls.newWebView(Transform::placing({_CX, _CY}, {1, 1}, 0)(pageArea->boundsInParent()));
    // Any report hides the sign, whatever it says. The handler must be connected before the
    // request is made.
    webView->urlRequest.connect(guard([this](WebView::Report) { hideLoadingSign(); }));
    webView->request(url);
}

// The view is null if the dialog closes before `openPage` has run.
void WebViewDialog::closePage() {
    if (webView) webView->removeSelf();
    hideLoadingSign();
}

void WebViewDialog::showLoadingSign() {
    set(loadingSign, {.alpha = 0, .isVisible = true});
    play(loadingSign, {.time = 500, .alpha = 1});
    turning = spin(gear, 5000);
}

void WebViewDialog::hideLoadingSign() {
    loadingSign->isVisible = false;
    // Hiding the sign does not end the gear's spin, so it is cancelled too.
    turning.cancel();
}

} // namespace vemdrel
