#include "serverFixture.hpp"

#include <openssl/evp.h>

#include <set>

namespace vemdrel::server {
namespace {

std::string decipher(const std::string& base64) {
    // The MD5 of the secret, as md5sum prints it.
    const unsigned char key[] = "e10adc3949ba59abbe56e057f20f883e";
    const unsigned char iv[16] = {};
    std::vector<unsigned char> data(base64.size()), text(base64.size());
    const int size = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(base64.data()), base64.size());
    int body = 0, tail = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_DecryptInit(cipher, EVP_aes_256_cbc(), key, iv);
    EVP_DecryptUpdate(cipher, text.data(), &body, data.data(), size / 16 * 16);
    EVP_DecryptFinal(cipher, text.data() + body, &tail);
    EVP_CIPHER_CTX_free(cipher);
    return {text.begin(), text.begin() + body + tail};
}

/// Works out a sum from its text alone.
int solve(const std::string& sum) {
    int a = 0, b = 0;
    const auto reads = [&](const char* form) { return std::sscanf(sum.c_str(), form, &a, &b) == 2; };
    if (reads("%d + %d")) return a + b;
    if (reads("%d − %d")) return a - b;
    if (reads("%d × %d")) return a * b;
    if (reads("%d ÷ %d") && a % b == 0) return a / b;
    if (reads("%d%% × %d") && a * b % 100 == 0) return a * b / 100;
    if (reads("%d² − %d²")) return a * a - b * b;
    return -1;
}

class Questions : public ServerTest {
protected:
    json jar(const std::string& source) const {
        return get("quiz/language/" + source + "/jar-" + source + ".json").parsed();
    }

    /// Every question of one level of the jar.
    std::vector<json> level(const std::string& source, const json& ids) const {
        std::vector<json> questions;
        for (const json& id : ids) {
            questions.push_back(find(source, {id.dump()}).parsed()["data"][0]);
            EXPECT_EQ(questions.back()["id"], id);
        }
        return questions;
    }

    Answer realtime(const std::string& source, const std::string& id) const {
        return post("realtime/", {{"language", source}, {"id", id}, {"auth", tokenFor(id)}});
    }
};

TEST_F(Questions, EachLevelLastsThirtyMatchesAndItsSumsAreFewAndRight) {
    // A translation can merge two questions or two options that differ in the other languages.
    for (const auto& [source, math] : {std::pair("en", "Math"), {"zh_tw", "數學"}, {"th", "คณิตศาสตร์"}}) {
        SCOPED_TRACE(source);
        const json ids = jar(source);
        ASSERT_EQ(ids.size(), 4u);
        std::set<std::string> texts;
        const auto expectNew = [&texts](const json& question) {
            EXPECT_TRUE(texts.insert(question["q"]).second) << question;
            EXPECT_EQ(question["o"].get<std::set<std::string>>().size(), 4u) << question;
        };
        for (int lv = 1; lv <= 4; ++lv) {
            std::size_t sums = 0;
            for (const json& question : level(source, ids[lv - 1])) {
                EXPECT_EQ(question["lv"], lv);
                expectNew(question);
                if (question["c2"] != math) continue;
                ++sums;
                EXPECT_EQ(question["o"][0], std::to_string(solve(question["q"]))) << question;
            }
            EXPECT_GE(ids[lv - 1].size(), 30u * 5);
            EXPECT_GT(sums, 0u);
            EXPECT_LE(sums * 8, ids[lv - 1].size());
        }
        const json topical = json::parse(decipher(realtime(source, "1000").body));
        ASSERT_GE(topical["data"].size(), 30u);
        for (const json& question : topical["data"]) expectNew(question);
    }
}

TEST_F(Questions, ASetNeverHoldsAQuestionTwice) {
    const std::string known = jar("en")[2][0].dump();
    const json set = find("en", {"lv3", known, known, "404404", "", "lv9", "lv1"}).parsed()["data"];
    std::set<json> ids;
    for (const json& question : set) ids.insert(question["id"]);
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(set[1]["id"].dump(), known);
    EXPECT_EQ(set[3]["lv"], 3) << "a stranger is replaced by a question like its neighbours";
    EXPECT_EQ(set[6]["lv"], 1);

    ids.clear();
    for (const json more = find("zh_tw_kavo", std::vector<std::string>(50, "lv4")).parsed();
         const json& question : more["data"])
        ids.insert(question["id"]);
    EXPECT_EQ(ids.size(), 50u) << "a level that runs out borrows from the next";
}

TEST_F(Questions, TheRealtimeSetIsSentOnceAndSharesNothingWithTheJar) {
    const json set = json::parse(decipher(realtime("th", "1000").body));
    EXPECT_GT(set["id"], 1000);
    EXPECT_GE(set["data"].size(), 30u);
    for (const json& ids : jar("th"))
        for (const json& question : set["data"]) EXPECT_THAT(ids, testing::Not(testing::Contains(question["id"])));

    now = now + 365 * 24 * 3600;
    for (const Answer& nothingNew : {realtime("th", set["id"].dump()), realtime("zh_tw_kavo", "1000")}) {
        EXPECT_EQ(nothingNew.status, 200);
        EXPECT_EQ(nothingNew.body, "");
    }
    const json latest = json::parse(decipher(realtime("th", std::to_string(set["id"].get<int>() - 1)).body));
    EXPECT_EQ(latest["data"], json::array({set["data"].back()}));
}

TEST_F(Questions, TheCampaignAsksAboutSportAndItsLogosCanBeFetched) {
    int logos = 0;
    for (const json& ids : jar("zh_tw_kavo"))
        for (const json& question : level("zh_tw_kavo", ids)) {
            EXPECT_EQ(question["c2"], "運動");
            if (!question.contains("p")) continue;
            ++logos;
            EXPECT_EQ(get("static/quiz/language/zh_tw_kavo/logo/" + question["p"].get<std::string>()).status, 200);
        }
    EXPECT_GT(logos, 0);
}

TEST_F(Questions, ASeedRepeatsTheDrawsAndNoSeedChangesAQuestion) {
    const auto draws = [this] {
        return find("en", {"lv1", "lv2"}).body + post("name/", {{"gender", "0"}}).body + post("name/", {}).body;
    };
    const std::string first = draws();
    const std::string lastSum = jar("en")[3].back().dump();
    const std::string itsQuestion = find("en", {lastSum}).body;
    restart();
    EXPECT_EQ(draws(), first);

    options.seed = 2;
    restart();
    EXPECT_NE(draws(), first);
    EXPECT_EQ(find("en", {lastSum}).body, itsQuestion);
}

} // namespace
} // namespace vemdrel::server
