// The log, which goes to standard error, and the device's alert box. Never log a secret, a token or a request's data.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"
#include "lib/jsonFwd.hpp"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace vemdrel {

class Group;
class LogCapture;

inline constinit Service<LogCapture> logCapture;

/// While one lives, the log's lines are kept in it and not printed.
class LogCapture {
    Service<LogCapture>::Binding binding{logCapture, *this};

public:
    std::vector<std::string> lines;
};

bool isDebug();
void writeLog(const std::string& line);

/// Prints always.
template <class... Args>
void printLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

/// Prints only in debug, as do the three dumps below.
template <class... Args>
void echo(fmt::format_string<Args...> format, Args&&... args) {
    if (isDebug()) printLine(format, std::forward<Args>(args)...);
}

/// A value as an indented tree, without the contents of the keys to `ignore`.
void pr(const Json& value, const std::vector<std::string>& ignore = {});
/// The display tree under a group, or the whole stage.
void pd(const Group* group = nullptr);
void printMemUsage();

void alert(const std::string& title, const std::string& message);
void alert(const std::string& message);

} // namespace vemdrel
