// The driver's commands as lines of text.
#pragma once

#include "tests/drive/driver.hpp"

#include <iosfwd>

namespace vemdrel {

/// Runs one command a line until the input ends or the game asks to quit, passing over blank lines and those that
/// begin with "#". The first failure throws a `DriveError` that begins with the line's number.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace vemdrel
