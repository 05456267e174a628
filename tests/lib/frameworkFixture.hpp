// The framework on a test phone, with its log kept.
#pragma once

#include "lib/framework.hpp"
#include "lib/kelvoEx/log.hpp"
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>

namespace vemdrel {

struct FrameworkFixture : testing::Test, TestPhone {
    LogCapture log;
    Framework framework{{.syncSecret = "135790", .seed = 1, .isSilent = true}};

    void TearDown() override {
        framework.shutDown();
        EXPECT_THAT(errors, testing::IsEmpty());
    }
};

} // namespace vemdrel
