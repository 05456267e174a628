// vemdrel-drive: plays the game without a window, one command a line from standard input.
#include "launcher/flags.hpp"
#include "tests/drive/script.hpp"

#include <iostream>

// The try block spans the whole body, so a bad flag value, a failing script line or a failed
// launch that throws a std::exception ends as one message on standard error and exit code 1.
int main(int argc, char** argv) try {
    using namespace vemdrel;
    LaunchOptions options;
    // The flag is written through a pointer to this 32-bit value. It starts as the option's own
    // default and is copied back after parsing, so leaving out --now changes nothing.
    auto now = static_cast<std::uint32_t>(options.now);
    std::string userFile;
    const auto flags = parseFlags("Plays Vemdrel without a window, one command a line from standard input", argc, argv,
                                  {{"--seed", "N", "Of the game's and the server's chance", &options.seed},
                                   {"--now", "UNIX_SECONDS", "The wall clock at launch", &now},
                                   {"--user", "FILE", "A JSON object, stored as the player before launch", &userFile}});
    if (!flags) return 0;

    if (!userFile.empty()) options.user = readWholeFile(userFile).value_or("");
    // An unreadable file was turned into an empty text above, so one check catches both cases.
    if (!userFile.empty() && options.user.empty()) throw DriveError(userFile + " cannot be read, or is empty");
    options.now = now;
    options.startup = flags->startup;
    options.language = flags->language;
    options.device = flags->device;
    options.size = flags->size.value_or(options.size);
    options.speed = flags->speed;
    options.debug = flags->debug;
    options.dataDirectory = flags->dataDirectory;

    Driver driver;
    driver.launch(options);
    runScript(driver, std::cin, std::cout);
    driver.quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vemdrel-drive: " << error.what() << '\n';
    return 1;
}
