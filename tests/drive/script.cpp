/*
 * Turns lines of text into calls on a Driver. runScript trims a line, passes over blanks and
 * comments, and hands the rest to runCommand, which splits off the first word and looks it up in a
 * table of closures. The chosen closure converts the remaining text through Arguments before it
 * calls the driver, so a malformed argument throws with the game untouched. Errors travel up to
 * runScript, which adds the line number and ends the script.
 */
#include "tests/drive/script.hpp"

#include "lib/json.hpp"

#include <fmt/core.h>

#include <sstream>

namespace vemdrel {

namespace {

/// What follows a command's name.
struct Arguments {
    std::string rest;

    template <std::size_t count>
    std::array<double, count> numbers() const {
        std::istringstream words(rest);
        std::array<double, count> values{};
        // A missing or unreadable word puts the stream in a failed state, so "tapat 10" throws
        // below instead of tapping with a 0 for the second number.
        for (double& value : values) words >> value;
        // The limit keeps values within the range of a 32-bit int, which the monkey command casts
        // to.
        const bool areSound = words && std::ranges::all_of(values, [](double value) { return std::abs(value) < 2e9; });
        // The extra word is read only once the numbers are sound; finding one, as in "tapat 1 2
        // 3", is an error too.
        if (std::string extra; !areSound || words >> extra)
            throw DriveError(fmt::format("expected {} number(s)", count));
        return values;
    }

    double number() const { return numbers<1>()[0]; }

    const std::string& text() const {
        if (rest.empty()) throw DriveError("expected a text");
        return rest;
    }

    Driver::Answer answer() const {
        if (rest != "right" && rest != "wrong") throw DriveError("expected right or wrong");
        return rest == "right" ? Driver::Answer::right : Driver::Answer::wrong;
    }
};

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For " ab " the first kept index is 1 and the last is 2, so the length is 2 + 1 - 1 = 2. A
    // text of blanks alone has no first index and must return early.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

void runCommand(Driver& driver, const std::string& line, std::ostream& output) {
    // Without a blank in the line the search gives npos, so the whole line is the name and the
    // rest is empty.
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const Arguments given{trimmed(line.substr(name.size()))};
    // The closures refer to this call's locals, so the table must not outlive the call. std::endl
    // flushes each answer, which lets a program at the other end of a pipe read it before sending
    // its next command.
    const std::map<std::string, Action> commands = {
        {"wait", [&] { driver.wait(given.number()); }},
        {"scene", [&] { driver.scene(given.text()); }},
        {"until", [&] { driver.until(given.text()); }},
        {"tap", [&] { driver.tap(given.text()); }},
        {"tapat", [&] { std::apply(std::bind_front(&Driver::tapAt, &driver), given.numbers<2>()); }},
        {"drag", [&] { std::apply(std::bind_front(&Driver::drag, &driver), given.numbers<5>()); }},
        {"back", [&] { driver.back(); }},
        {"type", [&] { driver.type(given.text()); }},
        {"answer", [&] { driver.answer(given.answer()); }},
        {"clock", [&] { driver.clock(given.number()); }},
        {"suspend", [&] { driver.suspend(); }},
        {"resume", [&] { driver.resume(); }},
        {"offline", [&] { driver.offline(); }},
        {"online", [&] { driver.online(); }},
        {"monkey", [&] { driver.monkey(static_cast<int>(given.number())); }},
        {"shot", [&] { driver.shot(given.text()); }},
        {"texts", [&] { output << dumpJson(driver.texts()) << std::endl; }},
        {"state", [&] { output << dumpJson(Driver::state()) << std::endl; }},
    };
    if (!commands.contains(name)) throw DriveError("unknown command " + name);
    commands.at(name)();
}

} // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    // The exit request is tested before reading, so no further line is consumed once the game has
    // asked to quit.
    for (std::string line; driver.handset().device.exitRequests == 0 && std::getline(script, line);) {
        // Skipped lines count as well, which keeps the number in an error equal to the line's
        // place in the script.
        ++number;
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runCommand(driver, line, output);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

} // namespace vemdrel
