/*
 * Builds alerts, text fields, web views and the activity indicator as children of the engine's
 * native layer, and routes keys, text and wheel movement to them. Each query walks that layer's
 * children afresh, so their order decides both what lies on top and what gets the input. Alerts go
 * on top, the indicator beneath alerts, fields and web views beneath modals. While an alert or the
 * indicator is shown, typing and scrolling reach nothing below it.
 */
#include "platform/desktop/desktopControls.hpp"

#include "engine/engine.hpp"
#include "platform/desktop/controls/desktopSwitch.hpp"
#include "platform/desktop/controls/desktopTextField.hpp"
#include "platform/desktop/controls/desktopWebView.hpp"
#include "platform/desktop/controls/modal.hpp"

namespace vemdrel {

namespace {

/// The native layer is the only record of what is shown, so a control that removes itself leaves nothing behind.
template <class T, class Condition = bool (*)(const T&)>
Ref<T> topmost(Condition condition = [](const T&) { return true; }) {
    // Later children lie on top, so the walk runs to the end and the last match wins.
    Ref<T> found;
    for (const auto& child : engine->screen.nativeLayer->children())
        if (auto control = std::dynamic_pointer_cast<T>(child); control && condition(*control)) found = control;
    return found;
}

/// Puts a control on top of all others, except those of the kind `Above`.
template <class Above, class T>
Ref<T> showBeneath(Ref<T> control) {
    Group& layer = *engine->screen.nativeLayer;
    // Without an `Above`, the search gives the end, and the control goes on top. With a field and
    // then an alert in the layer, the index is 1 and the alert moves up to 2.
    const auto first = std::ranges::find_if(
        layer.children(), [](const auto& child) { return dynamic_cast<Above*>(child.get()) != nullptr; });
    layer.insert(control, first - layer.children().begin());
    return control;
}

} // namespace

// The engine must be bound before this runs. The handler keeps `this`, so the object must not move
// while subscribed.
DesktopControls::DesktopControls()
    : keys(engine->nativeKey.subscribe([this](const KeyEvent& event) { return handleKey(event); })) {}

void DesktopControls::showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                                std::function<void(int)> onClose) {
    engine->screen.nativeLayer->insert(std::make_shared<AlertBox>(title, message, buttons, std::move(onClose)));
}

void DesktopControls::setActivityIndicator(bool isShown) {
    const auto indicator = topmost<ActivityIndicator>();
    if (isShown && !indicator) showBeneath<AlertBox>(std::make_shared<ActivityIndicator>());
    if (!isShown && indicator) indicator->removeSelf();
}

Ref<TextField> DesktopControls::newTextField(Bounds frame, double fontSize) {
    return showBeneath<Modal>(std::make_shared<DesktopTextField>(frame, fontSize));
}

Ref<WebView> DesktopControls::newWebView(Bounds frame) {
    return showBeneath<Modal>(std::make_shared<DesktopWebView>(frame));
}

Ref<Switch> DesktopControls::newSwitch() { return std::make_shared<DesktopSwitch>(); }

Ref<Group> DesktopControls::alert() const { return topmost<AlertBox>(); }

bool DesktopControls::isActivityIndicatorShown() const { return topmost<ActivityIndicator>() != nullptr; }

std::string DesktopControls::webPageText() const {
    const auto view = topmost<DesktopWebView>();
    return view ? view->text() : "";
}

Ref<DesktopTextField> DesktopControls::focusedField() const {
    if (isBlocked()) return nullptr;
    return topmost<DesktopTextField>([](const DesktopTextField& field) { return field.hasFocus(); });
}

std::optional<Bounds> DesktopControls::keyboardTarget() const {
    const auto field = focusedField();
    return field ? std::optional(field->contentBounds()) : std::nullopt;
}

void DesktopControls::type(const std::string& text) {
    if (const auto field = focusedField()) engine->protect([&] { field->type(text); });
}

void DesktopControls::compose(const std::string& text) {
    if (const auto field = focusedField()) field->compose(text);
}

void DesktopControls::scroll(Vec2 point, double distance) {
    const auto view =
        topmost<DesktopWebView>([&](const DesktopWebView& shown) { return shown.contentBounds().contains(point); });
    if (view && !isBlocked()) view->scrollTo(view->scrollOffset() + distance);
}

bool DesktopControls::handleKey(const KeyEvent& event) {
    const std::string& name = event.keyName;
    // A key pressed several times before its release is listed several times; the erase clears
    // them all at once.
    if (event.phase == KeyEvent::Phase::up) return std::erase(takenKeys, name) > 0 || isBlocked();

    // "back" never goes to a field. With nothing blocking, it is left to the other listeners.
    const auto field = name == "back" ? nullptr : focusedField();
    if (!field && !isBlocked()) return false;
    takenKeys.push_back(name);
    if (field) field->press(name);
    // Under the indicator alone there is no box to dismiss, yet the key still counts as taken.
    if (const auto box = topmost<AlertBox>(); box && !field && (name == "back" || name == "return")) box->dismiss();
    return true;
}

} // namespace vemdrel
