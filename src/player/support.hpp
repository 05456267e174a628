// The two places outside the game to which it hands the player: the store page and a mail to support.
#pragma once

#include <optional>
#include <string>

namespace vemdrel {

/// An id left out is the game's own.
struct AppStoreOptions {
    std::optional<std::string> ios, android;
};

void gotoAppStore(const AppStoreOptions& options = {});
/// Thanks the player for a rating with the promised gem, saved and backed up.
void payRatingGem();
void sendMail(const std::string& subject, const std::string& body);

} // namespace vemdrel
