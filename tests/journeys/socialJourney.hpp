// What the journeys through the social log-in share.
#pragma once

#include "journey.hpp"
#include "lib/i18n.hpp"

namespace vemdrel {

class SocialJourney : public Journey {
protected:
    /// The id of the stand-in server's demonstration account.
    static constexpr const char* kAccount = "1000000000";

    /// A guest past the tutorial, with whatever else is given.
    static std::string guest(const Json& fields = Json::object()) {
        Json user{{"tutor", {1, 1, 1, 1, 1, 1}}, {"code", "G1"}, {"login", "guest"}, {"rating", 3}, {"showAd", false}};
        extend(user, fields);
        return dumpJson(user);
    }

    static std::string loginCaption() { return "        " + _("Facebook 登入"); }

    void revealIntroButtons() {
        scene("intro");
        tapAt(0, 150);
    }

    void openFriends() {
        scene("home");
        tap(_("好友"));
        scene("friends");
    }

    /// From now on, every request whose address holds `part` gets this reply.
    void answerWith(const std::string& part, const std::string& body, int status = 200) {
        handset().network.intercept = [=](const Network::Request& request) -> std::optional<Network::Response> {
            if (request.url.find(part) == std::string::npos) return {};
            return Network::Response{.status = status, .body = body};
        };
    }

    std::vector<Network::Request> sentTo(const std::string& part) {
        auto requests = handset().network.sent;
        std::erase_if(requests, [&](const auto& request) { return request.url.find(part) == std::string::npos; });
        return requests;
    }

    StandInSocialSdk& sdk() { return handset().standIns.social; }
};

} // namespace vemdrel
