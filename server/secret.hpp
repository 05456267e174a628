// What the server does with the secret that it shares with the game.
#pragma once

#include <string>
#include <string_view>

namespace vemdrel::server {

struct Request;

/// Takes the same time wherever the two differ.
bool isSameSecret(std::string_view a, std::string_view b);

class SyncSecret {
public:
    explicit SyncSecret(std::string secret) : secret(std::move(secret)) {}

    /// The subject of the request's token. Refuses the request unless that is an HS256 token signed with the secret.
    /// A token's time is not looked at: it comes from a clock that the player can set.
    std::string subjectOf(const Request& request) const;
    /// Refuses the request unless its token is good and was made for this subject.
    void requireSubject(const Request& request, std::string_view subject) const;

    /// The form of the game's ciphered files: AES-256-CBC, in Base64.
    std::string encipher(std::string_view text) const;

private:
    std::string secret;
};

} // namespace vemdrel::server
