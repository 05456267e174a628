/*
 * Checks what the desktop device tells the game about its locale, which addresses it passes on to
 * the system, and how files behave and are dated on the test phone.
 */
#include "platform/desktop/desktopDevice.hpp"
#include "tests/support/testPhone.hpp"

#include <gtest/gtest.h>

namespace vemdrel {
namespace {

TEST(DesktopDevice, LocaleIsToldAsAPhoneWouldTellIt) {
    // Encoding and modifier are cut off, Chinese gets its script from the country, and "C", which
    // names no country, becomes en_US.
    const std::array<const char*, 4> rows[] = {
        {"zh_TW.UTF-8", "zh_TW", "TW", "zh-Hant"},
        {"zh_CN.UTF-8", "zh_CN", "CN", "zh-Hans"},
        {"de_DE@euro", "de_DE", "DE", "de"},
        {"C.UTF-8", "en_US", "US", "en"},
    };
    for (const auto& [locale, identifier, country, language] : rows) {
        const DeviceInfo info = deviceFacts(DeviceKind::ios, {640, 960}, locale);
        EXPECT_EQ(info.localeIdentifier, identifier);
        EXPECT_EQ(info.localeCountry, country);
        EXPECT_EQ(info.uiLanguage, language);
    }
}

TEST(DesktopDevice, NothingButWebAndMailAddressesReachesTheSystem) {
    DesktopDevice device({});
    for (const char* url : {"fb://page/1", "file:///bin/sh", "/bin/sh", "--help", ""})
        EXPECT_FALSE(device.openUrl(url));
    // Escaping keeps the `&` and `=` of a subject from starting a header field of their own.
    EXPECT_EQ(DesktopDevice::mailUrl({"a@b.example", "問 &bcc=x", "1\n2"}),
              "mailto:a@b.example?subject=%E5%95%8F%20%26bcc%3Dx&body=1%0A2");
}

TEST(DesktopFiles, AreDatedByTheTestPhonesClockWhichRunsOnWhileSuspended) {
    TestPhone handset;
    const std::string path = handset.files.directory(Dir::doc) + "/note";
    engine->suspend();
    handset.run(3000);
    ASSERT_TRUE(handset.files.write(path + ".new", "text") && handset.files.rename(path + ".new", path));

    // Engine time stands still during suspension, while 3000 ms of running move the file clock on
    // by 3 s.
    EXPECT_EQ(engine->now(), 0);
    EXPECT_EQ(handset.files.modificationTime(path), kTestDate + 3);
    EXPECT_EQ(handset.files.read(path), "text");
    EXPECT_FALSE(handset.files.read(handset.files.directory(Dir::doc)));
    // On Linux, writes to this device fail for lack of space, and that must be reported.
    EXPECT_FALSE(handset.files.write("/dev/full", "text"));
}

} // namespace
} // namespace vemdrel
