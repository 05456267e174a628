/*
 * Turns the command line into `Flags`, and writes a program's extra flags straight to the
 * variables it points at. Size and device are converted by callbacks while CLI11 parses, and the
 * speed is checked for range afterwards.
 */
#include "launcher/flags.hpp"

#include <CLI/CLI.hpp>

#include <charconv>

namespace vemdrel {

namespace {

// The whole text must be a number: "540px" stops before its end and is refused. Both limits are
// allowed.
std::optional<double> pixelCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc() || end != text.end() || count < 120 || count > 8192) return std::nullopt;
    return count;
}

Vec2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an "x" this takes the whole text, and the height below stays empty. A second "x"
    // ends up in the height, which then fails to parse.
    const auto width = pixelCount(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : pixelCount(text.substr(cross + 1));
    if (!width || !height) throw std::runtime_error("--size takes WxH, each from 120 to 8192 pixels, such as 540x960");
    return {*width, *height};
}

DeviceKind parseDevice(std::string_view name) {
    if (name == "simulator") return DeviceKind::simulator;
    if (name == "android") return DeviceKind::android;
    if (name == "ios") return DeviceKind::ios;
    throw std::runtime_error("--device takes simulator, android or ios");
}

// The options and callbacks keep references into `flags`, which must stay in place until the parse
// is over.
void addGameFlags(CLI::App& app, Flags& flags) {
    app.add_option("--data-dir", flags.dataDirectory, "Where settings and saves are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&flags](const std::string& text) { flags.size = parseSize(text); }, "The screen, in pixels")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--device", [&flags](const std::string& name) { flags.device = parseDevice(name); },
           "simulator, android or ios")
        ->type_name("KIND");
    app.add_option("--language", flags.language, "en, th or zh_tw")->type_name("CODE");
    app.add_option("--startup", flags.startup, "The scene to start in")->type_name("SCENE");
    app.add_option("--speed", flags.speed, "Divides the length of every animation and wait")->type_name("N");
    app.add_flag("--debug", flags.debug, "Log what the game does");
}

} // namespace

std::optional<Flags> parseFlags(const std::string& description, int argc, const char* const* argv,
                                std::initializer_list<ExtraFlag> extras) {
    Flags flags;
    CLI::App app(description);
    addGameFlags(app, flags);
    // The pointer's type decides whether the value is read as text or as a number. A flag that is
    // not given leaves its variable as it was.
    for (const ExtraFlag& extra : extras)
        std::visit([&](auto* value) { app.add_option(extra.name, *value, extra.help)->type_name(extra.valueName); },
                   extra.value);
    try {
        // Other errors pass through to the caller, since those of CLI11 derive from
        // `std::runtime_error`.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (flags.speed && !(*flags.speed >= 0.01 && *flags.speed <= 1000))
        throw std::runtime_error("--speed takes a number from 0.01 to 1000");
    return flags;
}

} // namespace vemdrel
