// The game in a desktop window.
#include "launcher/installation.hpp"
#include "platform/desktop/desktop.hpp"
#include "src/_INIT/application.hpp"

#include <fmt/core.h>

// Reads the flags, builds the installation, the desktop and the game in that order, then runs the
// loop. Locals go in reverse, so the application ends before the desktop. An exception is printed
// and gives exit code 1.
int main(int argc, char** argv) try {
    using namespace vemdrel;
    const auto flags = parseFlags("Vemdrel, a game of quick quiz duels", argc, argv);
    if (!flags) return 0;

    const Installation installation(*flags);
    Desktop desktop(installation.dataDirectory, flags->device, flags->size);
    desktop.standIns.social.token = installation.config().simulatorAccessToken();
    const Application application(installation.config(), {});
    desktop.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vemdrel: {}\n", error.what());
    return 1;
}
