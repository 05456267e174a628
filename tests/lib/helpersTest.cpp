/*
 * Pins down the edge cases of the helpers for text, numbers, chance, JSON and debug output. Most
 * checks pass a value in and compare the result directly. The fixture matters in two places: its
 * fixed seed makes the random draws repeatable, and its captured log shows what the debug helpers
 * wrote.
 */
#include "frameworkFixture.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/text.hpp"

#include <set>

namespace vemdrel {
namespace {

using testing::ElementsAre;
using Helpers = FrameworkFixture;

TEST_F(Helpers, TextIsCutByCharactersNotBytes) {
    EXPECT_EQ(trim(" \t a b\n") + trim("  "), "a b");
    // Separators at either end add no piece, but two in a row leave an empty one between them.
    EXPECT_THAT(split("/a//b/", '/'), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("", '/'), ElementsAre());
    // A stray byte and a character cut off at the end each become one replacement character, and
    // the text around them stays whole.
    EXPECT_THAT(utf8Characters("a參\xFFก\xE5"), ElementsAre("a", "參", "\uFFFD", "ก", "\uFFFD"));
    // A Latin word is not split, even when it is longer than the width.
    EXPECT_EQ(wrap("一二三四 lengthy word", 2), "一二三\n四 lengthy\n word");
}

TEST_F(Helpers, NumbersReadAsPlayersExpect) {
    const std::pair<double, const char*> amounts[] = {
        {999, "999"}, {-100, "-100"}, {1000, "1,000"}, {-1234.5, "-1,234.5"}, {1e15, "1,000,000,000,000,000"},
        {-0.0, "0"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(formatMoney(amount), text);
    EXPECT_EQ(formatMoney("-2500"), "-2,500");
    // Text with a leading plus comes back unchanged, without separators.
    EXPECT_EQ(formatMoney("+2500"), "+2500");
    EXPECT_EQ(formatReadableNumber(125e6, 2), "1.25 億");
    // Halves round upwards here, whereas std::round would give -3.
    EXPECT_EQ(math_round(-2.5), -2);
    for (const char* text : {"", "nan", "inf", "1e999", "12a"}) EXPECT_FALSE(toNumber(text)) << text;
}

TEST_F(Helpers, ChanceReachesEveryOutcomeButTheExcepted) {
    std::set<int> faces;
    std::set<std::string> orders;
    // Enough draws to meet every outcome: three faces, since 2 is excepted, and the 3! = 6 orders
    // of three letters.
    for (int i = 0; i < 200; ++i) {
        faces.insert(dice(1, 4, 2));
        std::string order = "abc";
        shuffle(order);
        orders.insert(order);
    }
    EXPECT_THAT(faces, ElementsAre(1, 3, 4));
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(Helpers, HostileJsonKeepsTheDefaults) {
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // Brackets inside a string are no nesting, even after an escaped quote.
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(100, '[') + "\""));
    EXPECT_EQ(dumpJson("a\xFF"), "\"a\uFFFD\"");

    const Json record = *parseJson(R"({"gold": "nan", "lv": 1e30, "name": 5, "list": [1, "x", "3"], "new": [true]})");
    double gold = 7;
    int lv = 1;
    std::string name = "guest";
    std::array list{9, 9, 9, 9};
    // A value that does not fit leaves its default alone: "nan" is no amount, 1e30 is beyond an
    // int and 5 is no name. In the list "x" keeps the 9 and "3" is read as a number, while the
    // fourth place has no value and keeps its 9.
    const UnknownFields rest = FieldReader(record)("gold", gold)("lv", lv)("name", name)("list", list).rest();
    EXPECT_EQ(std::tuple(gold, lv, name), std::tuple(7, 1, "guest"));
    EXPECT_THAT(list, ElementsAre(1, 9, 3, 9));
    // Fields that nobody read are kept and written back beside the known ones.
    EXPECT_EQ(dumpJson(rest.with({{"lv", 2}})), R"({"lv":2,"new":[true]})");
}

TEST_F(Helpers, OnlyDebugEchoesAndDumps) {
    const auto speak = [] {
        echo("lv {}", 3);
        pr({{"list", {1, "a"}}, {"none", Json::object()}, {"token", "secret"}}, {"token"});
    };
    log.lines.clear();
    // Debug is still off, so this call must leave no line. Those expected below all come from the
    // second call.
    speak();
    frameworkSettings->debug = true;
    speak();
    EXPECT_THAT(log.lines, ElementsAre("lv 3", "VALUE = {", "    list = {", "        [1] = 1", "        [2] = \"a\"",
                                       "    }", "    none = {}", "    token = <ignore>", "}"));
}

} // namespace
} // namespace vemdrel
