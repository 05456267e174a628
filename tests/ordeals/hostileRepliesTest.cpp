// Every reply of the servers, damaged on its way to the game.
#include "ordeal.hpp"

#include "lib/kelvoEx/storage.hpp"
#include "lib/storyboardEx.hpp"
#include "src/data/campaign.hpp"
#include "src/match/_GM.hpp"
#include "src/match/_QUIZ.hpp"
#include "src/player/_USER.hpp"
#include "src/ui/dialog/alert.hpp"
#include "src/ui/report/rewards.hpp"

namespace vemdrel {
namespace {

// The game plays against a test network whose `intercept` spoils some replies. A test arrives with
// a known record, turns the damage on at the step it is about, accepts any of the outcomes allowed
// there, and then needs the hub to be reachable with sound replies.
class HostileReplies : public Ordeal {
protected:
    void TearDown() override {
        for (const auto& [path, count] : damaged) fmt::print("{} damaged replies to {}\n", count, path);
        Ordeal::TearDown();
    }

    void arrive(std::uint32_t seed, Json fields = Json::object(), LaunchOptions options = {}) {
        // The values that expectTheRecord() looks for later.
        extend(fields, {{"lv", 7}, {"gold", 5000}, {"gem", 9}});
        options.user = guest(fields);
        options.seed = seed;
        install(options);
    }

    /// From now on one reply in `odds` is damaged.
    void damageReplies(std::uint32_t seed, std::size_t odds) {
        TestNetwork& network = handset().network;
        // The lambda owns its Vandal and is mutable, so the generator moves on from request to
        // request and a seed gives the same run of damage for the same requests.
        network.intercept = [this, &network, odds, vandal = Vandal(seed)](const Network::Request& request) mutable {
            Network::Response reply = network.fetch(request);
            // With odds of 1 the roll can only be 0, so every reply is damaged.
            if (vandal.roll(odds) > 0) return reply;
            ++damaged[pathOf(request.url)];
            const auto plain = openssl_decode(reply.body);
            // One damaged reply in eight keeps its body and gets another status. In the rest a
            // ciphered body is damaged underneath and encoded again, so that it still decodes.
            if (vandal.roll(8) == 0)
                reply.status = vandal.pick(std::array{0, 204, 302, 401, 404, 500, -1});
            else
                reply.body = plain ? openssl_encode(vandal.damage(*plain)) : vandal.damage(reply.body);
            return reply;
        };
    }

    // Reads the saved file and not the player in memory, so damage that was taken in and saved
    // shows up here.
    void expectTheRecord(double gold = 5000) {
        const User saved = StoredUser(dumpJson(stored("user.es"))).preview();
        EXPECT_EQ(std::tuple(saved.lv, saved.gold, saved.gem), std::tuple(7, gold, 9));
    }

    /// Once the servers have come to their senses.
    void recover() {
        handset().network.intercept = {};
        findWayToHub();
    }

private:
    static std::string pathOf(const std::string& url) {
        // sizeof counts the closing zero, so the search starts at index 8, past the slashes of the
        // scheme. The URL needs a path after its host, or substr throws. Without query and digits,
        // /user/12/info and /user/7/info both count as /user//info.
        std::string path = url.substr(0, url.find('?')).substr(url.find('/', sizeof "http://"));
        std::erase_if(path, [](unsigned char letter) { return std::isdigit(letter); });
        return path.substr(0, 40);
    }

    std::map<std::string, int> damaged;
};

TEST_F(HostileReplies, LaunchEndsAtTheHubOrAtAWall) {
    playRounds(5, [this](std::uint32_t seed) {
        arrive(seed, {{"code", ""}}, {.device = DeviceKind::android});
        damageReplies(seed, 1);
        waitFor("the hub or a wall", [this] {
            return top() == "home" || shows("An update is available!") ||
                   shows("Unable to connect to the server, please try again later");
        });
        expectTheRecord();
        recover();
    });
}

TEST_F(HostileReplies, MatchIsPlayedOrCalledOffWithoutAFee) {
    playRounds(5, [this](std::uint32_t seed) {
        arrive(seed);
        scene("home");
        damageReplies(seed, 2);
        startFirstStage();
        waitFor("the match or the failure",
                [this] { return top() == "room" || shows(_("資料下載失敗, 無法連接伺服器")); });
        // The fee is gone only if the match began; a failed download must leave all 5000.
        expectTheRecord(5000 - (top() == "room" ? _GM->game->stage.bet : 0));
        if (top() == "room") {
            answer(Answer::right);
            draw(seed);
            scene("report");
        }
        recover();
    });
}

TEST_F(HostileReplies, SponsorsMatchAndGiftLeaveTheRecordWhole) {
    playRounds(3, [this](std::uint32_t seed) {
        arrive(seed, Json::object(), {.language = "zh_tw", .now = kCampaignDay});
        scene("home");
        damageReplies(seed, 2);
        // The quiz set itself is dropped: what counts is that fetching it with damaged replies
        // leaves the record whole.
        _SYNC([] { std::ignore = _QUIZ->getQuizSet(_CAMPAIGN->data[1].stage); });
        const auto dialog = storyboard->showOverlay<AlertDialog>();
        scene("ui.dialog.alert");
        expectTheRecord();
        claimBossGift(*dialog, Boss{.reward = {.varmu = true}});
        awaitInput();
        // The saved gift list tells whether the claim got through, and so which dialog has to be
        // on top.
        EXPECT_EQ(top(), stored("user.es")["gift"].empty() ? "ui.dialog.collect" : "ui.dialog.varmu");
        recover();
    });
}

TEST_F(HostileReplies, FriendsAreListedOrTheLogInIsOfferedAgain) {
    playRounds(6, [this](std::uint32_t seed) {
        arrive(seed, Json::object(), {.device = seed % 2 == 0 ? DeviceKind::simulator : DeviceKind::android});
        openFriends();
        // Only now, so that the friends screen has opened on sound replies and the damage begins
        // with the log-in.
        damageReplies(seed, 3);
        tap(loginCaption());
        wait(5000);
        drag(0, 150, 0, -150);
        wait(2000);
        draw(seed);
        expectTheRecord();
        recover();
    });
}

TEST_F(HostileReplies, CloudCopyIsRestoredOrLeftAlone) {
    playRounds(3, [this](std::uint32_t seed) {
        arrive(seed);
        openFriends();
        tap(loginCaption());
        until("Mei Lin");
        // The log-in above, with sound replies, left a cloud copy of the first player. A new guest
        // in the same directory then logs in and may be offered it.
        launch({.user = guest(), .seed = seed, .dataDirectory = directory.path});
        openFriends();
        damageReplies(seed, 2);
        tap(loginCaption());
        wait(3000);
        if (shows(_("發現之前綁定的雲端紀錄"))) {
            // The offer alone changes nothing: the new guest's 100 stays in the file until the
            // player has agreed twice.
            EXPECT_EQ(stored("user.es")["gold"], "100");
            tap(_("還原雲端紀錄"));
            tap(_("確定"));
        }
        recover();
    });
}

TEST_F(HostileReplies, HelpPageCanAlwaysBeClosed) {
    playRounds(3, [this](std::uint32_t seed) {
        arrive(seed);
        scene("home");
        // No reply arrives whole here, so the page may show anything, but the close button must
        // still work.
        damageReplies(seed, 1);
        storyboard->showOverlay("ui.dialog.webView");
        wait(2000);
        drag(0, 150, 0, -150);
        draw(seed);
        tap(_("關閉"));
        scene("home");
        expectTheRecord();
    });
}

} // namespace
} // namespace vemdrel
