/*
 * Runs seeded rounds against the running game and shows that, after rough treatment, a player can
 * still get back to the hub. A launch starts from emptied data, and the way to the hub is sought
 * by waiting until input is possible, then tapping or going back. The hub counts as reached when
 * its profile dialog has opened and closed again.
 */
#include "ordeal.hpp"

#include "lib/storyboardEx.hpp"
#include "src/data/_STAGE.hpp"
#include "src/ui/_TUTOR.hpp"
#include "tests/support/soak.hpp"

#include <filesystem>

namespace vemdrel {

void Ordeal::playRounds(int usualRounds, const std::function<void(std::uint32_t)>& round) {
    for (const std::uint32_t seed : soakSeeds(usualRounds)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // A sanitizer ends the program without a word from the test.
        fmt::print(stderr, "seed {}\n", seed);
        // quit() is part of the check, so an error while shutting down fails the same seed.
        EXPECT_NO_THROW(round(seed); quit());
        if (HasFailure()) return;
    }
}

void Ordeal::install(LaunchOptions options) {
    // The game is shut before its directory is emptied, so that nothing still running writes into
    // it.
    quit();
    std::filesystem::remove_all(directory.path);
    options.dataDirectory = directory.path;
    launch(std::move(options));
}

void Ordeal::awaitInput() {
    const DesktopControls& controls = handset().controls;
    waitFor("input to be unlocked", [&] {
        return controls.alert() || (!top().empty() && locks() == 0 && !controls.isActivityIndicatorShown());
    });
}

void Ordeal::findWayToHub() {
    // A new player has the whole tutorial to get through.
    constexpr int kMostTries = 500;
    for (int tries = 0; tries < kMostTries; ++tries) {
        awaitInput();
        if (top() == "home" && opensProfile()) return;
        // Back and random taps take turns on even and odd tries, but on the hub itself nothing is
        // tried but taps.
        if (top() == "loading" && handset().device.exitRequests > 0)
            restart();
        else if (tries % 2 == 0 && top() != "home")
            back();
        else
            tapAnything();
        wait(500);
    }
    throw DriveError(fmt::format("no way to the hub from \"{}\", showing {}", top(), dumpJson(texts())));
}

bool Ordeal::opensProfile() {
    // The hub takes a moment to bring up what it has to say.
    wait(1000);
    if (top() != "home" || locks() > 0 || isTutorRunning() || handset().controls.alert()) return false;
    for (const std::string& id : storyboard->loadedIds())
        EXPECT_TRUE(id == "src.home" || !storyboard->getScene(id)->isVisible) << id << " was left on the screen";
    tap(_("履歷"));
    awaitInput();
    if (top() != "ui.dialog.profile") return false;
    back();
    awaitInput();
    return top() == "home";
}

void Ordeal::startFirstStage() {
    scene("home");
    tap(_("挑戰"));
    scene("gameList");
    tap(_STAGE->data[1].name);
}

} // namespace vemdrel
