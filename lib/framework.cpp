/*
 * Brings the services up in member order, logs the device, picks the language, and takes
 * everything down again. Tasks, requests and display objects can use one another, so `shutDown`
 * empties them while every service still exists, and only then do the members die.
 */
#include "lib/framework.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/layout.hpp"
#include "lib/kelvoEx/log.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

/// The six lowest digits of the time, from the units up, so that starts a second apart get seeds far apart.
std::uint32_t seedFromClock() {
    const std::string digits = wholeText(phone->clock.now());
    // Reversed before cutting: 12345678 gives 876543, and a second later 12345679 gives 976543.
    return static_cast<std::uint32_t>(std::stoul(std::string(digits.rbegin(), digits.rend()).substr(0, 6)));
}

void printBanner() {
    const DeviceInfo& device = phone->device.info();
    printLine("{:=<42}", "");
    printLine("platformName: {}", device.platformName);
    printLine("environment: {}", device.environment);
    printLine("model: {}", device.model);
    printLine("screen:     w={}, h={}", _W, _H);
    printLine("screen max: w={:.0f}, h={:.0f}", _MW, _MH);
    for (int i = 0; i < 2; ++i) printLine("screen min: w={}, h={}", _SW, _SH);
    printLine("locale.country:{}", device.localeCountry);
    printLine("locale.identifier:{}", device.localeIdentifier);
    printLine("locale.language:{}", device.localeLanguage);
    printLine("ui.language:{}", device.uiLanguage);
    printLine("{:=<42}", "");
}

} // namespace

// `settings` must stay the first member, since the seed and the mixer read it while they are
// built. The language is loaded in the body, when the file system is already provided.
Framework::Framework(FrameworkSettings chosen)
    : settings(frameworkSettings, std::move(chosen)),
      chance(generator, settings->seed ? *settings->seed : seedFromClock()), mixer(audio, settings->isSilent),
      errors(engine->unhandledError.subscribe([](const std::string& what) { echo("Runtime error: {}", what); })) {
    printBanner();
    i18n->setLanguage(settings->language.empty() ? i18n->getSystemLanguage() : settings->language);
}

Framework::~Framework() { shutDown(); }

void Framework::shutDown() {
    // Tasks go first, so that none is left waiting for a request dropped below.
    _CO->clear();
    http->cancelAll();
    worker->unload();
    engine->clear();
    // Objects may start tasks as they go.
    _CO->clear();
}

} // namespace vemdrel
