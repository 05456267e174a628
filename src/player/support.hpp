// The two places outside the game to which it hands the player: the store page, to rate it, and a mail to support.
#pragma once

#include <optional>
#include <string>

namespace vemdrel {

struct SupportMail;

/// An id left out is the game's own.
struct AppStoreOptions {
    std::optional<std::string> ios, android;
};

void gotoAppStore(const AppStoreOptions& options = {});
/// Thanks the player for a rating with the promised gem, saved and backed up.
void payRatingGem();

/// The one for this phone. Where the mailbox allows it, it is tagged with the language so that mails sort themselves.
std::string supportAddress(const SupportMail& mail);
void sendMail(const std::string& subject, const std::string& body);

} // namespace vemdrel
