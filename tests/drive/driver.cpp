/*
 * Plays the part of the user: waits for the game to reach a state, finds what is visible, and
 * sends taps, drags, keys and text. Waiting for a state goes through `waitFor`, which runs the
 * phone on virtual time until a condition holds. Input and waits are followed by `checkErrors`, so
 * a failure in the game surfaces as a `DriveError` close to the command that caused it.
 */
#include "tests/drive/driver.hpp"

#include "lib/json.hpp"

#include <fmt/core.h>

namespace vemdrel {

void Driver::checkErrors() {
    // Both lists are emptied before anything is thrown, so the same failure is not told again by
    // the next command.
    const auto errors = std::exchange(handset().errors, {});
    const auto missing = std::exchange(handset().missingResources, {});
    if (!errors.empty()) throw DriveError("unhandled error: " + errors.front());
    if (!missing.empty()) throw DriveError("failed to load " + missing.front());
}

void Driver::wait(double ms) {
    handset().run(ms);
    checkErrors();
}

void Driver::waitFor(const std::string& what, const std::function<bool()>& condition) {
    const bool hasCome = handset().runUntil([&] {
        // Comes before the condition, so a game that has failed ends the wait at once instead of
        // running it out.
        checkErrors();
        return condition();
    });
    if (hasCome) return;
    throw DriveError(fmt::format("gave up waiting for {}; on top is \"{}\" with {} lock(s), showing {}", what, top(),
                                 locks(), dumpJson(texts())));
}

void Driver::scene(const std::string& id) {
    // "src.ui.dialog.boss" and "ui.dialog.boss" thus wait for the same dialog.
    const std::string wanted = id.starts_with("src.") ? id.substr(4) : id;
    waitFor("the scene " + id, [&] { return top() == wanted && locks() == 0; });
}

void Driver::until(const std::string& text) {
    waitFor(fmt::format("\"{}\"", text), [&] { return shows(text); });
}

bool Driver::shows(const std::string& text) {
    const auto contains = [&](const std::string& shown) { return shown.find(text) != std::string::npos; };
    return contains(handset().controls.webPageText()) || !visibleTexts(engine->screen.root(), contains).empty();
}

std::vector<std::string> Driver::texts() {
    const std::string page = handset().controls.webPageText();
    std::vector<std::string> all;
    for (VisibleText& shown : visibleTexts(engine->screen.root())) all.push_back(std::move(shown.text));
    if (!page.empty()) all.push_back(page);
    return all;
}

/// An alert lies above the game's lock, and hides everything else from the finger.
std::optional<Vec2> Driver::findTappable(const std::string& text) {
    const auto alert = handset().controls.alert();
    if (!alert && (locks() > 0 || handset().controls.isActivityIndicatorShown())) return std::nullopt;
    const auto found =
        visibleTexts(alert ? *alert : engine->screen.root(), [&](const std::string& shown) { return shown == text; });
    // The last match is the topmost one.
    return found.empty() ? std::nullopt : std::optional(found.back().point);
}

void Driver::tap(const std::string& text) {
    std::optional<Vec2> point;
    // The condition stores the point as it succeeds, so `point` is set whenever `waitFor` returns.
    waitFor(fmt::format("\"{}\" to tap", text), [&] { return (point = findTappable(text)).has_value(); });
    tapAt(point->x, point->y);
}

void Driver::tapAt(double x, double y) {
    handset().tap(Vec2{x, y});
    checkErrors();
}

void Driver::drag(double x1, double y1, double x2, double y2, double ms) {
    handset().drag({x1, y1}, {x2, y2}, ms);
    checkErrors();
}

void Driver::back() {
    handset().press("back");
    checkErrors();
}

void Driver::type(const std::string& text) {
    waitFor("a text field with the focus", [this] { return handset().controls.keyboardTarget().has_value(); });
    handset().controls.type(text);
    // Runs a frame after the typing, and checks for errors that it caused.
    wait(TestPhone::kFrameTime);
}

// Runs no frame, so the game can react only during a later command.
void Driver::clock(double seconds) { handset().clock.advance(seconds); }

void Driver::suspend() {
    engine->suspend();
    checkErrors();
}

void Driver::resume() {
    engine->resume();
    checkErrors();
}

} // namespace vemdrel
