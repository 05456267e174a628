// The request token, and what the game asks of the player servers: backup and restore, profile, code and logs.
#pragma once

#include "src/player/_USER.hpp"

namespace vemdrel {

struct Form;

/// The `auth` field of a request about `subject`. Nothing when there is no secret to sign it with.
std::optional<std::string> generateJWTToken(const std::string& subject);

/// The name of a social account's cloud copy.
std::string cloudRecordId(const std::string& fbid);

/// These three do not wait. The first two send nothing, and call nothing, for a guest or a player without a code.
void syncUser(std::function<void()> onSuccess = {}, std::function<void()> onError = {});
void updateUserToServer();
void logActionToServer(const std::string& action, double value);

/// For a report whose reply matters to nobody: the outcome is only logged, under the sender's name.
void postAndForget(const std::string& sender, const std::string& url, const Form& fields);

struct CloudReply {
    /// The server was not reached or not understood, so nobody knows whether it holds a copy: do not bind over it.
    bool isError = false;
    /// For `restoreUser`. Nothing when the account has no copy.
    std::optional<StoredUser> data;
};

/// Waits, so call it inside a task. Changes nothing.
CloudReply requestCloudRecord(const std::string& fbid);

/// Waits, so call it inside a task. A new code for the caller to keep, or nothing on failure.
std::optional<std::string> requestPlayerCode();
/// The same wait, unless the record has a code already. Keeps the new one, without saving. False on failure.
[[nodiscard]] bool ensurePlayerCode();

} // namespace vemdrel
