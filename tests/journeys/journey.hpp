// The fixture of the journeys: a test that is a driver, so that it reads like a script.
#pragma once

#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "tests/drive/driver.hpp"

#include <gmock/gmock.h>

namespace vemdrel {

/// Every journey has a data directory and a stand-in server of its own. It passes only if the game swallowed no error
/// and gives the input lock back in the end.
///
///     TEST_F(Journey, SettingsAreKept) {
///         launch({.user = R"({"lv": 3})", .startup = "home"});
///         tap("Settings");
///         EXPECT_TRUE(sees("Music"));
///         restart();
///         EXPECT_EQ(stored("user.es")["lv"], 3);
///     }
class Journey : public testing::Test, private LogCapture, public Driver {
public:
    /// `shows`, with the screen's texts for the failure message.
    testing::AssertionResult sees(const std::string& text);
    /// What the game has logged.
    const std::vector<std::string>& logLines() const { return lines; }

protected:
    void TearDown() override;
};

} // namespace vemdrel
