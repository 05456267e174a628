/*
 * Starts, restarts and ends the game behind a `Driver`, and looks at what it stored or shows.
 * `launch` ends the old game, settles the data directory, merges the settings and builds a `Run`,
 * whose constructor stores the player before it creates the application. `restart` launches again
 * on the same directory without writing the player or the settings anew.
 */
#include "lib/framework.hpp"
#include "lib/json.hpp"
#include "platform/desktop/settingsFile.hpp"
#include "tests/drive/run.hpp"

namespace vemdrel {

namespace {

Json parseObject(const std::string& text, const std::string& what) {
    auto json = parseJson(text);
    if (!json || !json->is_object()) throw DriveError(what + " is not a JSON object");
    return std::move(*json);
}

Flags flagsOf(const LaunchOptions& options) {
    return {.dataDirectory = options.dataDirectory,
            .language = options.language,
            .startup = options.startup,
            .speed = options.speed,
            .debug = options.debug};
}

// The result is written to the file, so it still holds after a restart.
void mergeSettings(const LaunchOptions& options) {
    Json settings = readSettings(options.dataDirectory);
    extend(settings, parseObject(options.settings, "the settings' text"));
    writeSettings(options.dataDirectory, settings);
}

} // namespace

Driver::Run::Run(const LaunchOptions& options)
    : installation(flagsOf(options),
                   {.friendCount = options.friendCount,
                    .seed = options.seed,
                    .now = [this, start = options.now] { return serverClock ? serverClock->now() : start; }}),
      handset({.dataDirectory = options.dataDirectory,
               .device = options.device,
               .pixels = options.size,
               .now = options.now}),
      monkeyDice(options.seed) {
    serverClock = &handset.clock;
    handset.standIns.social.token = installation.config().simulatorAccessToken();
    // Has to come before the application is created, which would otherwise start without this
    // player.
    if (!options.user.empty()) {
        const Json user = parseObject(options.user, "the player");
        withStorage([&] {
            if (!saveData("user.es", user, {.form = FileForm::ciphered}))
                throw DriveError("the player cannot be stored");
        });
    }
    application.emplace(installation.config(), Application::Options{.seed = options.seed, .isSilent = true});
}

void Driver::Run::withStorage(const Action& use) const {
    // A file system already in place is used as it is. Otherwise one is provided, with its
    // settings, for this call alone.
    if (fileSystem) return use();
    const Provided<FrameworkSettings> settings(frameworkSettings, installation.config().forFramework());
    const Provided<FileSystem> files(fileSystem);
    use();
}

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::launch(LaunchOptions options) {
    quit();
    // The temporary directory is made once and kept for later launches, which find there what
    // earlier games stored.
    if (options.dataDirectory.empty()) options.dataDirectory = (temporary ? *temporary : temporary.emplace()).path;
    if (!options.settings.empty()) mergeSettings(options);
    run = std::make_unique<Run>(options);
    // Records the directory chosen above as well, on which `restart` relies. A launch that throws
    // leaves the earlier options in place.
    launched = std::move(options);
}

void Driver::restart(double secondsLater) {
    LaunchOptions again = launched;
    // Left filled, `user` would overwrite the progress that the game has stored since.
    again.user = again.settings = "";
    // Clock and connection are read first because `launch` destroys the phone that holds them.
    again.now = handset().clock.now() + secondsLater;
    const bool wasOffline = handset().network.isOffline;
    launch(std::move(again));
    handset().network.isOffline = wasOffline;
}

void Driver::quit() {
    // A failure not told so far is thrown here, and the game then stays; a second call gets
    // through, as the lists have been emptied.
    if (run) checkErrors();
    run.reset();
}

TestPhone& Driver::handset() {
    if (!run) throw DriveError("the game has not been launched");
    return run->handset;
}

Json Driver::stored(const std::string& name) {
    // Called only for its check that a game is running.
    handset();
    const FileForm form = name.find(".es") == std::string::npos ? FileForm::plain : FileForm::ciphered;
    Json record;
    run->withStorage([&] { record = loadData(name, {.form = form}); });
    return record;
}

void Driver::shot(const std::string& path) {
    const DeviceInfo& screen = handset().device.info();
    // Made for the first picture and kept for the rest of the run. The picture takes its size from
    // the device, not from this small window.
    if (!run->renderer) {
        run->window.emplace(GlWindow::Mode::offScreen, "Vemdrel", Vec2{16, 16});
        run->renderer.emplace();
    }
    if (!run->renderer->capture(screen.pixelWidth, screen.pixelHeight).savePng(path))
        throw DriveError(path + " cannot be written");
    checkErrors();
}

} // namespace vemdrel
