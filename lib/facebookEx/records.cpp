#include "lib/facebookEx/records.hpp"

#include "lib/json.hpp"

namespace vemdrel {

const Json& SocialEvent::json() const {
    static const Json kNull;
    return decoded ? *decoded : kNull;
}

std::string errorCode(ExecError error) {
    constexpr std::array kCodes{"",
                                "plugin_not_avtive",
                                "fb_app_not_enabled",
                                "login_cancelled",
                                "login_failed",
                                "check_offline_permissions_failed",
                                "get_online_permissions_failed",
                                "check_online_permissions_failed",
                                "get_me_failed",
                                "chack_fbdata_failed",
                                "get_friend_list_failed",
                                "check_friend_list_failed"};
    return kCodes.at(static_cast<std::size_t>(error));
}

std::string socialIdOf(const Json& person) {
    const Json& id = field(person, "id");
    if (id.is_number_integer()) return dumpJson(id);
    return id.is_string() ? id.get<std::string>() : "";
}

void to_json(Json& json, const AccessToken& token) {
    json = {{"declinedPermissions", token.declinedPermissions},
            {"expiration", token.expiration},
            {"grantedPermissions", token.grantedPermissions},
            {"lastRefreshed", token.lastRefreshed},
            {"token", token.token}};
    if (token.appId) json["appId"] = *token.appId;
    if (token.userId) json["userId"] = *token.userId;
}

void from_json(const Json& json, AccessToken& token) {
    FieldReader read(json);
    read("appId", token.appId)("userId", token.userId)("token", token.token);
    read("declinedPermissions", token.declinedPermissions)("grantedPermissions", token.grantedPermissions);
    read("expiration", token.expiration)("lastRefreshed", token.lastRefreshed);
}

} // namespace vemdrel
