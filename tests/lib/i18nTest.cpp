/*
 * Checks text lookup, printf-like formatting and the choice of language through the framework that
 * the fixture sets up. Tests switch the shared i18n object, and later lookups read the table then
 * in use. Device facts are set before the system language is asked for.
 */
#include "frameworkFixture.hpp"

namespace vemdrel {
namespace {

using Languages = FrameworkFixture;

TEST_F(Languages, AMissingEntryGivesTheSourceOrTheDefault) {
    EXPECT_EQ(_("取消") + _("取消 ") + _("沒有"), "NoCancel沒有");
    EXPECT_EQ(_("tile_title_font_size", 26), 30);
    EXPECT_FALSE(_("dialog_levelup_subtitle_visible", true));
    EXPECT_EQ(_("_FONT_2ND", "plain"), "sertig");
    EXPECT_EQ(__("獲得獎勵金幣: %d", 50.0), "Collect Coin Reward: 50");

    i18n->setLanguage("ZH_HK");
    EXPECT_EQ(i18n->getLanguage(), "zh_tw");
    EXPECT_EQ(_("tile_title_font_size", 26), 26);
    EXPECT_TRUE(_("dialog_levelup_subtitle_visible", true));
    EXPECT_EQ(__("獲得獎勵金幣: %d", 50), "獲得獎勵金幣: 50");
}

TEST_F(Languages, FormatsTakeAnyValueAndNeverThrow) {
    // The inserted "%d" is not expanded again, 2.25 is an exact tie that rounds to the even 2.2,
    // and 12e9 does not fit 32 bits.
    EXPECT_EQ(__("%02d:%s %.1f%% %d", 7, "%d", 2.25, 12e9), "07:%d 2.2% 12000000000");
    // In printf "% d" is a conversion with a space flag, yet here it stays text and 3 goes to %s.
    EXPECT_EQ(__("50% done, %s of %d%", 3), "50% done, 3 of %d%");
}

TEST_F(Languages, TheDevicesNameForALanguageBecomesItsCode) {
    // A script without a region takes it from the country: zh-Hant gives zh_hk in HK but zh_tw in
    // US.
    const std::array<std::string, 3> cases[] = {{"en-US", "US", "en"},         {"th_TH", "TH", "th"},
                                                {"zh-Hant-TW", "TW", "zh_tw"}, {"zh-Hant", "HK", "zh_hk"},
                                                {"zh-Hant", "US", "zh_tw"},    {"zh-Hans", "CN", "zh_cn"}};
    for (const auto& [name, country, code] : cases) {
        device.facts.uiLanguage = name;
        device.facts.localeCountry = country;
        EXPECT_EQ(i18n->getSystemLanguage(), code);
    }
}

TEST_F(Languages, EveryTableHasItsQuestionsNamesAndPictures) {
    for (const char* code : {"en", "th", "zh_tw"}) {
        SCOPED_TRACE(code);
        i18n->setLanguage(code);
        // setLanguage can settle on another language, as ZH_HK does on zh_tw, which would test one
        // table twice.
        ASSERT_EQ(i18n->getLanguage(), code);
        ASSERT_EQ(i18n->tutorQuizSet().size(), 4U);
        for (const TutorQuestion& question : i18n->tutorQuizSet())
            EXPECT_THAT(question.o, testing::Not(testing::Contains("")));
        for (const char* key :
             {"_NAME_NATIVE_MALE", "_NAME_NATIVE_FEMALE", "_NAME_ENGLISH_MALE", "_NAME_ENGLISH_FEMALE"}) {
            const NameTable names = i18n->nameTable(key);
            EXPECT_FALSE(names.rule.empty() || names.first.empty() || names.last.empty()) << key;
        }
        for (const std::string picture : {"logo", "combo", "bankWarning"})
            EXPECT_TRUE(fileSystem->exists(_("language/zh_tw/" + picture + ".png"))) << picture;
        EXPECT_EQ(i18n->achievementIds().ios.size(), 7U);
        EXPECT_TRUE(i18n->email().gmail_plus_tag);
        EXPECT_NE(i18n->packageName().android, "");
    }
}

} // namespace
} // namespace vemdrel
