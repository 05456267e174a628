// The whole game without a window, on virtual time, taking real input events.
#pragma once

#include "lib/jsonFwd.hpp"
#include "tests/drive/visibleTexts.hpp"
#include "tests/support/testPhone.hpp"

#include <set>
#include <stdexcept>

namespace vemdrel {

struct LaunchOptions {
    /// A JSON object, stored as the saved player before launch.
    std::string user;
    /// These and `speed` are the game's flags; one that is left out takes its setting.
    std::optional<std::string> startup;
    std::optional<std::string> language;
    DeviceKind device = DeviceKind::simulator;
    Vec2 size{640, 1136};
    std::uint32_t seed = 1;
    /// Unix seconds.
    double now = kTestDate;
    /// A JSON object, merged into settings.json before launch.
    std::string settings;
    std::optional<double> speed;
    bool debug = false;
    /// Of the stand-in server's demonstration account.
    int friendCount = 8;
    /// When empty, a temporary one that lasts as long as the driver.
    std::string dataDirectory;
};

/// A wait ran out, a callback of the game's threw, or a resource did not load.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Points are in content units from the screen's centre. A command that waits gives up after 120 s of game time, and
/// any command during which the game fails throws `DriveError`.
class Driver {
public:
    Driver();
    ~Driver();

    /// Ends the running game, if any, and starts one. No frame has run yet when it returns.
    void launch(LaunchOptions options = {});
    /// Kills the game without warning and starts it again on what it stored, `secondsLater` by the wall clock.
    void restart(double secondsLater = 0);
    void quit();
    bool isRunning() const { return run != nullptr; }

    void wait(double ms);
    /// `what` names the awaited thing when the wait runs out.
    void waitFor(const std::string& what, const std::function<bool()>& condition);
    /// Until that scene or dialog ("home", "ui.dialog.boss") is on top and input is unlocked.
    void scene(const std::string& id);
    /// Until a visible text contains this one.
    void until(const std::string& text);

    /// Waits until a visible text equals this one and input is unlocked, then taps the topmost such text.
    void tap(const std::string& text);
    void tapAt(double x, double y);
    void drag(double x1, double y1, double x2, double y2, double ms = 300);
    void back();
    void type(const std::string& text);

    enum class Answer { right, wrong };
    /// Answers the next open question of the match, as soon as its buttons take a touch.
    void answer(Answer which);
    /// Random taps, drags, back keys, waits and suspensions, on a connection that drops and lags until it is over. A
    /// request to quit is ignored meanwhile. Returns the scenes and dialogs that it came by.
    std::set<std::string> monkey(int actions);
    /// One of the monkey's taps.
    void tapAnything();

    /// Moves the wall clock, either way.
    void clock(double seconds);
    void suspend();
    void resume();
    void offline() { handset().network.isOffline = true; }
    void online() { handset().network.isOffline = false; }

    /// Writes a PNG. Nothing else draws.
    void shot(const std::string& path);
    /// Topmost last. The page of a web view counts as one text.
    std::vector<std::string> texts();
    /// Whether a visible text contains this one.
    bool shows(const std::string& text);
    /// The dialog or else the scene on top; empty before the first.
    static std::string top();
    static int locks();
    static Json state();

    /// A file of the documents directory, deciphered if its name has ".es" in it; null when there is none.
    Json stored(const std::string& name);
    /// The clock, the network and what the device was asked to do.
    TestPhone& handset();

    /// Throws for what has gone wrong in the game since the last look.
    void checkErrors();

private:
    struct Run;
    std::optional<Vec2> findTappable(const std::string& text);
    void monkeyAround();
    void playAlong();
    void interrupt();
    Vec2 anywhere();
    Vec2 anyTarget();
    int roll(int sides);

    std::optional<TemporaryDirectory> temporary;
    LaunchOptions launched;
    std::unique_ptr<Run> run;
};

} // namespace vemdrel
