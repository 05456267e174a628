/*
 * Checks how questions get into a match: ids are drawn from a stored jar, the questions are
 * fetched for them, and topical ones from a set of their own take the last place. The replies of
 * the server are set with answer, and sentField shows what the game asked for. Sound questions
 * come from record; tests damage a copy to see that the whole set is then refused. A relaunch
 * inside a test shows what has been kept on the disk.
 */
#include "rulesFixture.hpp"

#include "lib/kelvoEx/text.hpp"

#include <set>

namespace vemdrel {
namespace {

class Supply : public RulesTest {
protected:
    static Json record(const std::string& q = "?") { return {{"c2", "Art"}, {"q", q}, {"o", {"A", "B", "C", "D"}}}; }

    void serveQuestions(int count, const Json& each = record()) {
        answer("find.php", dumpJson({{"code", 1}, {"data", std::vector(count, each)}}));
    }

    void serveRealtime(int id, const Json& each) {
        // The set holds two questions, so it can serve two matches.
        answer("realtime/", openssl_encode(dumpJson({{"id", id}, {"data", std::vector(2, each)}})));
    }

    bool refresh() {
        return await([] { return _QUIZ->getRealtimeQuiz("en"); });
    }

    std::optional<QuizSet> fetch(int rounds, const std::string& src = "en") {
        return await([&] { return _QUIZ->getQuizSet({.src = src, .rounds = rounds, .levels = {2}}); });
    }
};

// Without a readable jar the level is asked for in place of an id. The second list of the jar
// belongs to level 2: three rounds take both its ids and one lv2. That request fails, yet the next
// one finds the list empty, while the ids of level 1 are untouched.
TEST_F(Supply, IdsLeaveTheJarForGoodEvenWhenTheRequestFails) {
    answer("jar-en.json", R"({"error": "busy"})");
    fetch(1);
    EXPECT_EQ(sentField("find.php", "id"), "lv2");

    answer("jar-en.json", R"([[1, "one"], [20, "b"], [], []])");
    EXPECT_FALSE(fetch(3));
    EXPECT_THAT(split(sentField("find.php", "id").value(), ','), testing::UnorderedElementsAre("20", "b", "lv2"));
    fetch(2);
    EXPECT_EQ(sentField("find.php", "id"), "lv2,lv2");
    EXPECT_EQ(loadData("quiz_jar.en").dump(), R"([[1,"one"],[],[],[]])");
}

TEST_F(Supply, AMalformedReplyGivesNoQuestions) {
    serveQuestions(1);
    ASSERT_TRUE(fetch(1));
    // One question for two rounds is refused rather than played short.
    EXPECT_FALSE(fetch(2));
    // An answer that is given must be a whole number from 1 to 4, and the options must be four
    // texts. The patch 7 replaces the whole question with a number.
    for (const char* damage : {R"({"c2": null})", R"({"q": 5})", R"({"o": ["A", "B", "C"]})", R"({"o": "ABCD"})",
                               R"({"o": ["A", "B", "C", 4]})", R"({"a": 0})", R"({"a": 5})", R"({"a": 1.5})", "7"}) {
        Json damaged = record();
        damaged.merge_patch(Json::parse(damage));
        serveQuestions(1, damaged);
        EXPECT_FALSE(fetch(1)) << damage;
    }
    for (const std::string& body :
         {dumpJson({{"code", 0}, {"data", Json::array({record()})}}), std::string(R"({"code": 1, "data": [{"c2": "Ar)"),
          std::string("[]"), std::string(R"({"code": 1, "data": "x"})")}) {
        answer("find.php", body);
        EXPECT_FALSE(fetch(1)) << body;
    }
    EXPECT_EQ(_QUIZ->failureMessage(), _("資料下載失敗, 無法連接伺服器"));
    testPhone.network.isOffline = true;
    EXPECT_FALSE(fetch(1));
    EXPECT_EQ(_QUIZ->failureMessage(), _("無法連線網路"));
}

TEST_F(Supply, ShufflingKeepsTrackOfTheRightOption) {
    std::map<int, int> places;
    // An answer of 0 marks a question still to be shuffled, with the first option right.
    // Afterwards the answer counts from 1, hence the step back by one. Forty even shuffles would
    // miss one of the four places about 4 times in 100000. A question that names its answer, like
    // the 3 below, keeps its order.
    for (const Quiz& quiz : processQuizSet(questions(std::string(40, '0')))) {
        EXPECT_EQ(quiz.o.at(quiz.a - 1), "A");
        ++places[quiz.a];
    }
    EXPECT_EQ(places.size(), 4u);
    EXPECT_THAT(processQuizSet(questions("3"))[0].o, testing::ElementsAre("A", "B", "C", "D"));
}

TEST_F(Supply, OnlyAPlainFileNameIsALogo) {
    answer("/logo/", "picture");
    for (const auto& [sent, kept] : {std::pair(" Mark.GIF ", "mark.png"),
                                     {"KAVO.jpg", "kavo.png"},
                                     {"../../../doc/user.es", ""},
                                     {"a\\b.png", ""},
                                     {"..", ""}}) {
        Json sponsored = record();
        sponsored["p"] = sent;
        serveQuestions(1, sponsored);
        const Quiz quiz = fetch(1).value().at(0);
        EXPECT_EQ(quiz.p, kept);
        // If the name was refused, the request for the questions must be the last one sent;
        // otherwise the logo was fetched after it.
        EXPECT_EQ(testPhone.network.sent.back().url.ends_with("find.php"), quiz.p.empty());
        EXPECT_EQ(fileSystem->exists(quizLogoPath("en", quiz).value_or("none"), Dir::tmp), !quiz.p.empty());
    }
}

TEST_F(Supply, TopicalQuestionsEndTheNextMatchesOfTheirOwnSourceOnly) {
    serveRealtime(1001, record("topical"));
    EXPECT_TRUE(refresh());
    serveQuestions(3);
    EXPECT_EQ(fetch(3, "zh_tw_kavo").value().back().q, "?");
    EXPECT_FALSE(fileSystem->exists("realtime.zh_tw_kavo", Dir::doc));

    // Two questions for three rounds are enough only while a topical one fills the last place. The
    // relaunch and refresh bring the same set again, but a used question must not return, so after
    // two matches none is left.
    serveQuestions(2);
    for (int match = 0; match < 2; ++match) {
        EXPECT_EQ(fetch(3).value().back().q, "topical");
        relaunch();
        refresh();
    }
    EXPECT_EQ(fetch(2).value().back().q, "?");
}

TEST_F(Supply, OnlyANewerSoundSetReplacesAnExpiredOne) {
    const auto storedId = [] { return loadData("realtime.en", kCiphered).at("id"); };
    serveRealtime(1001, record());
    refresh();
    serveRealtime(1002, record());
    // At 590 seconds the set still holds and the newer one is ignored; at 610 it has run out.
    testPhone.clock.advance(590);
    EXPECT_TRUE(refresh());
    testPhone.clock.advance(20);

    for (const auto& [id, each] : {std::pair(1000, record()), {1002, Json::object()}}) {
        serveRealtime(id, each);
        EXPECT_TRUE(refresh());
    }
    // Of these replies just the one with status 500 counts as a failed refresh; the others are
    // taken as an answer without a usable set. In no case may the stored set be lost.
    for (const auto& [body, status] : {std::pair("", 200), {"not ciphered", 200}, {"", 404}, {"", 500}}) {
        answer("realtime/", body, status);
        EXPECT_EQ(refresh(), status != 500);
    }
    EXPECT_EQ(storedId(), 1001);
    serveRealtime(1002, record());
    refresh();
    EXPECT_EQ(storedId(), 1002);
}

TEST_F(Supply, ANewPlayerMeetsNoQuestionTwiceInThirtyMatches) {
    for (const int stageID : {1, 5}) {
        // The second stage must start without a jar, its backup or topical questions, just as a
        // new player would.
        for (const char* file : {"quiz_jar.en", "quiz_jar.en.bk", "realtime.en"}) fileSystem->remove(file, Dir::doc);
        startServer();
        std::set<std::string> met;
        for (const Quiz& quiz : getTutorQuizSet()) met.insert(quiz.q);
        for (int match = 1; match <= 30; ++match) {
            // An hour is past the life of a topical set, so each refresh can bring a new one.
            testPhone.clock.advance(3600);
            ASSERT_TRUE(refresh());
            const auto set = await([&] { return _QUIZ->getQuizSet(_STAGE->data[stageID]); });
            for (const Quiz& quiz : set.value()) EXPECT_TRUE(met.insert(quiz.q).second) << quiz.q;
        }
    }
}

TEST_F(Supply, TheNameServiceNamesARival) {
    EXPECT_FALSE(await([] { return _QUIZ->getRivalInfo({}); }));
    EXPECT_FALSE(sentField("name/", "gender"));
    // An empty name is still a reply, unlike the missing one above, which gives no value.
    answer("name/", "");
    EXPECT_EQ(await([] { return _QUIZ->getRivalInfo(Gender::male); }), "");
    EXPECT_EQ(sentField("name/", "gender"), "1");
}

} // namespace
} // namespace vemdrel
