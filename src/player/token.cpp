// The request token. It has a file to itself because the encoder is slow to compile.
#include "platform/clock.hpp"
#include "platform/phone.hpp"
#include "src/_APP/_APP.hpp"
#include "src/player/servers.hpp"

#include <jwt/jwt.hpp>

namespace vemdrel {

std::optional<std::string> generateJWTToken(const std::string& subject) {
    if (_APP->syncSecret.empty()) return {};
    jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(_APP->syncSecret)};
    token.add_claim("t", static_cast<std::int64_t>(phone->clock.now())).add_claim("_id", subject);

    std::error_code error;
    std::string signedToken = token.signature(error);
    if (error) return {};
    return signedToken;
}

} // namespace vemdrel
