// The driver itself: a journey is only worth as much as its eyes and its failures.
#include "journey.hpp"

#include "engine/text.hpp"
#include "lib/kelvoEx/lock.hpp"
#include "tests/drive/script.hpp"

#include <sstream>

namespace vemdrel {
namespace {

using namespace testing;

/// Starts on the plainest scene there is, and lays texts of its own over it.
class Driving : public Journey {
protected:
    // The start scene is fixed here, whatever the options say, so that no other scene's texts or
    // timers get in the way.
    void start(LaunchOptions options = {}) {
        options.startup = "uiTest";
        launch(std::move(options));
        scene("uiTest");
    }

    // The default parent is looked up at each call, so a text lands on the stage of the current
    // launch. The point is in the parent's coordinates.
    static Ref<Text> show(const std::string& text, Vec2 point, Borrowed<Group> parent = engine->screen.stage) {
        auto label = parent->add(std::make_shared<Text>(text, TextStyle{}));
        label->setPosition(point.x, point.y);
        return label;
    }

    // Feeds the lines to the script runner and returns what it printed. A failing line's exception
    // passes through, which expectFailure() relies on.
    std::string play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream output;
        runScript(*this, script, output);
        return output.str();
    }

    // Only the start of the message is compared, so the expected text may leave out the details
    // that follow.
    void expectFailure(const std::string& lines, const std::string& message) {
        EXPECT_THAT([&] { play(lines); }, ThrowsMessage<DriveError>(StartsWith(message)));
    }
};

TEST_F(Driving, SeesOnlyWhatIsOnTheScreen) {
    start();
    show("@plain", {100, 300});
    show("@hidden", {100, 300})->isVisible = false;
    show("@outside", {500, 300});
    const auto faded = engine->screen.stage->add(std::make_shared<Group>());
    // The text itself stays opaque; it must be missed because of its parent.
    faded->alpha = 0;
    show("@faded", {100, 300}, faded);
    const auto box = engine->screen.stage->add(std::make_shared<Container>(100, 40));
    box->setPosition(100, 300);
    // The box is 40 high and clips its children: the text at 22 still shows at least in part and
    // counts as seen, the one at 60 does not.
    show("@peeping", {0, 22}, box);
    show("@clipped", {0, 60}, box);

    auto seen = texts();
    // The mark sets the test's own texts apart from those of the scene.
    std::erase_if(seen, [](const std::string& text) { return !text.starts_with('@'); });
    EXPECT_THAT(seen, ElementsAre("@plain", "@peeping"));
}

TEST_F(Driving, TapWaitsForTheLockAndTakesTheTopmostTextButAnAlertNeedsNoUnlocking) {
    start();
    std::vector<double> tapped;
    // Two texts with the same caption; the one at 450 is added last and so lies on top.
    for (const double y : {400, 450})
        show("Go on", {100, y})->tap.connect([&, y](const TouchEvent&) { return tapped.push_back(y), true; });
    lockScreen();
    // The alert's button has the same caption as the texts. The first tap must press it in spite
    // of the lock, and only its handler starts the two seconds after which the lock is lifted, so
    // the second tap has to wait for that.
    handset().controls.showAlert("", "Well?", {"Go on"},
                                 [](int) { engine->timers.start(2000, [] { unlockScreen(); }); });

    play("tap Go on\n");
    const double closed = engine->now();
    play("tap Go on\n");
    EXPECT_THAT(tapped, ElementsAre(450));
    EXPECT_GE(engine->now(), closed + 2000);
}

TEST_F(Driving, ScriptReportsTheStoredPlayerAndDrawsAPicture) {
    start({.user = R"({"name": "Mei", "gem": 7})", .size = {240, 320}});
    // The script's tap lands on this field, so the words typed next go into it. The blank between
    // them shows that `type` takes the rest of its line.
    const auto field = handset().controls.newTextField({60, 200, 260, 240}, 20);
    const std::string picture = handset().dataDirectory + "/shot.png";
    const double before = handset().clock.now();
    const Json state =
        Json::parse(play("# A remark\n\ntapat -20 -20\ntype two words\nsuspend\nwait 5000\nclock -60\nresume\nshot " +
                         picture + "\nstate\n"));

    EXPECT_EQ(field->text(), "two words");
    // Five seconds of waiting, which count while suspended too, less the 60 set back by `clock`: 5
    // - 60 = -55.
    EXPECT_EQ(handset().clock.now(), before - 55);
    EXPECT_EQ(Bitmap::load(picture).value().height, 320);
    EXPECT_EQ(state["scene"], "uiTest");
    EXPECT_EQ(state["overlays"], Json::array());
    EXPECT_EQ(state["user"]["name"], "Mei");
    EXPECT_TRUE(state["game"].is_null());

    restart(3600);
    EXPECT_EQ(stored("user.es")["gem"], 7);
    EXPECT_EQ(handset().clock.now(), before - 55 + 3600);
}

TEST_F(Driving, FailureEndsTheScriptWithItsLineNumber) {
    start();
    expectFailure("wait 10\n\njump\nwait 10\n", "line 3: unknown command jump");
    expectFailure("tapat 10\n", "line 1: expected 2");
    expectFailure("wait 10 s\n", "line 1: expected 1");
    expectFailure("shot /nowhere/shot.png\n", "line 1: /nowhere/shot.png");

    const double before = engine->now();
    expectFailure("until Never shown\n", "line 1: gave up waiting for \"Never shown\"");
    // A wait gives up after two minutes of the engine's time, here in milliseconds.
    EXPECT_NEAR(engine->now() - before, 120'000, 20);

    // Due after 500 ms: the first line ends at 100, so the error falls into the second and must
    // carry that line's number.
    engine->timers.start(500, [] { throw std::runtime_error("broken"); });
    expectFailure("wait 100\nwait 1000\n", "line 2: unhandled error: broken");
    // The caller takes the missing picture calmly, yet the failed load alone must end the script.
    engine->timers.start(0, [] { EXPECT_FALSE(engine->textures.resource("img/none.png")); });
    expectFailure("wait 100\n", "line 1: failed to load img/none.png");
}

TEST_F(Driving, RequestToQuitEndsAScriptButNotTheMonkeyWhoseRunRepeats) {
    const auto monkeyRun = [this](std::uint32_t seed) {
        start({.seed = seed});
        engine->timers.start(100, [] { phone->device.requestExit(); });
        const std::string seen = play("monkey 40\ntexts\n");
        // The texts and the time together make a fingerprint of the run: the same seed must repeat
        // it and another seed must not.
        return seen + std::to_string(engine->now());
    };
    const std::string first = monkeyRun(5);
    EXPECT_THAT(first, StartsWith("["));
    EXPECT_EQ(monkeyRun(5), first);
    EXPECT_NE(monkeyRun(6), first);

    // Asked to quit during its first line, an ordinary script ends without an error and never gets
    // to print its texts.
    engine->timers.start(0, [] { phone->device.requestExit(); });
    EXPECT_EQ(play("wait 100\ntexts\n"), "");
}

TEST_F(Driving, UnknownStartSceneIsRefusedBeforeLaunch) {
    // A dialog is no scene to start on, under its short name or its full one, and is refused like
    // an unknown name. The message must contain the name.
    for (const char* id : {"nowhere", "ui.dialog.alert", "src.ui.dialog.alert"})
        EXPECT_THAT([&] { launch({.startup = id}); }, ThrowsMessage<std::runtime_error>(HasSubstr(id)));
}

} // namespace
} // namespace vemdrel
