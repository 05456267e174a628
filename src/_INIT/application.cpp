/*
 * Takes the app from launch to its first scene in two steps. The constructor publishes the
 * configuration through _APP, shows the launch picture and starts a timer; when that fires,
 * start() builds the services, hands the scene table to the storyboard and, after a further short
 * delay, opens the startup scene. A startup other than the loading scene gets its preparation here
 * instead. On destruction the timer is cancelled first, and the services go before the
 * configuration.
 */
#include "src/_INIT/application.hpp"

#include "engine/particles.hpp"
#include "lib/framework.hpp"
#include "lib/kelvoEx.hpp"
#include "src/_INIT/sceneTable.hpp"
#include "src/match/rules.hpp"
#include "src/services/_GS.hpp"
#include "src/services/_VUNGLE.hpp"
#include "src/services/socialAccount.hpp"
#include "src/ui/_EFFECT.hpp"
#include "src/ui/_TUTOR.hpp"
#include "src/ui/launchImage.hpp"
#include "src/ui/statusBar.hpp"
#include "src/ui/videoReward.hpp"

namespace vemdrel {
namespace {

bool isNormalStart() { return Storyboard::getSceneId(_APP->startup) == "src.loading"; }

const char* deviceClass(const DeviceInfo& device) {
    // The longer prefix is tested first, since "iPad" also begins with "iP".
    if (device.model.starts_with("iPad")) return "iPad";
    if (device.model.starts_with("iP")) return device.pixelHeight > 960 ? "iPhone5" : "iPhone4";
    // 1.72 lies between 5:3 (1.67) and 16:9 (1.78): 1280x720 passes, as 1280 > 1238.4, while
    // 800x480 fails against 825.6.
    return device.pixelHeight > 1.72 * device.pixelWidth ? "Android(16:9)" : "Android(5:3)";
}

void announceConfiguration() {
    printLine("config: {}", deviceClass(phone->device.info()));
    if (_APP->international) printLine("international mode: true");
    if (_APP->test) printLine("test mode: true");
}

FrameworkSettings frameworkSettingsFor(const Application::Options& options) {
    FrameworkSettings settings = _APP->forFramework();
    settings.seed = options.seed;
    settings.isSilent = options.isSilent;
    return settings;
}

/// The bank's coins fly above every scene, and must not hang in the air when the player comes back.
void clearBankCoins() {
    for (const char* name : {"emitterBankFlare", "emitterBank"}) {
        if (const auto emitter = engine->particles->emitter(name)) {
            emitter->stop();
            emitter->clear();
        }
    }
}

/// What the loading scene would have prepared.
void prepareDirectStart() {
    // The jobs below are read from the player record, so it is loaded first.
    loadUser();
    worker->load(_USER->jobs);
    worker->start();
    createStatusBar();
    for (const auto& [name, path] : _APP->preloadSound) loadMusic(name, path);
}

} // namespace

struct Application::Services {
    explicit Services(const Options& options) : framework(frameworkSettingsFor(options)) {}
    // Runs before any member is destroyed, so shutDown() still finds the other services in place.
    ~Services() { framework.shutDown(); }

    Framework framework;
    Rules rules;
    Provided<GameServices> achievements{_GS};
    /// Making it starts the ad network, which comes after the game network.
    std::optional<Provided<RewardedVideo>> video;
    Provided<FacebookEx> social{facebookEx, facebookSettings()};
    Provided<Tutorial> tutorial{_TUTOR};
};

Application::Application(Config config, Options options) : configuration(_APP, std::move(config)) {
    setContentSize(engine->screen.size);
    announceConfiguration();
    phone->device.setIdleTimer(false);
    showLaunchImage();
    // The timer fires after the constructor's parameters are gone, so options is captured by
    // value; it also holds this, which is why the destructor cancels it.
    launchDelay = engine->timers.start(isNormalStart() ? 500 : 1, [this, options] { start(options); });
}

Application::~Application() {
    launchDelay.cancel();
    removeLaunchImage();
}

bool Application::hasScene(const std::string& id) {
    // Kept in a named local: sceneTable() builds a new vector per call, and both iterators must
    // come from the same one.
    const auto table = sceneTable();
    const std::string fullId = Storyboard::getSceneId(id);
    return !fullId.starts_with("src.ui.") && std::ranges::find(table, fullId, &SceneModule::id) != table.end();
}

void Application::start(const Options& options) {
    services = std::make_unique<Services>(options);
    _GS->init();
    services->video.emplace(_VUNGLE);
    connectVideoDialogs();
    storyboard->setModules(sceneTable());
    storyboard->applicationResume = clearBankCoins;
    loadSystem();
    facebookEx->init({.subFolderPic = "", .subFolderCover = ""});
    defineEffects();

    if (!isNormalStart()) prepareDirectStart();
    delay(10, [] {
        storyboard->gotoScene(_APP->startup);
        if (!isNormalStart()) removeLaunchImage();
    });
}

} // namespace vemdrel
