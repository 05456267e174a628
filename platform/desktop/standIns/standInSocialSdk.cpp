/*
 * Imitates log-ins, log-outs and dialogs by raising their events from engine timers. `outcome` is
 * read when the timer fires, so it can still be changed while the pretended dialog is open. The
 * session is updated before its event goes out, and listeners can thus ask for
 * `currentAccessToken` at once.
 */
#include "platform/desktop/standIns/standInSocialSdk.hpp"

#include "engine/engine.hpp"
#include "platform/clock.hpp"
#include "platform/phone.hpp"

#include <algorithm>

namespace vemdrel {
namespace {

using Phase = SocialSdk::Event::Phase;

constexpr double kDialogTime = 600;
// Sixty days, 5,184,000 seconds, to match the Unix seconds of `AccessToken`.
constexpr double kSessionSeconds = 60 * 24 * 3600;
constexpr const char* kFailure = R"({"error": {"message": "The social network is not available."}})";

} // namespace

void StandInSocialSdk::login() {
    engine->timers.start(kDialogTime, [this] { finishLogin(); });
}

void StandInSocialSdk::finishLogin() {
    if (outcome == Outcome::fails) return events.emit({.phase = Phase::login, .isError = true, .response = kFailure});
    const bool isCancelled = outcome == Outcome::isCancelled;
    // A cancelled log-in in which permissions were declined still opens a session, though its
    // event says `loginCancelled`. Without any declined, cancelling leaves the earlier session as
    // it was.
    if (!isCancelled || !declined.empty()) openSession();
    events.emit({.phase = isCancelled ? Phase::loginCancelled : Phase::login});
}

void StandInSocialSdk::openSession() {
    const double now = phone->clock.now();
    session = {.declinedPermissions = declined,
               .expiration = now + kSessionSeconds,
               .grantedPermissions = {"public_profile", "user_friends"},
               .lastRefreshed = now,
               .token = token};
    // If "user_friends" is declined, only "public_profile" stays granted.
    for (const std::string& permission : declined) std::erase(session->grantedPermissions, permission);
}

void StandInSocialSdk::logout() {
    // The token is gone at once; only the event waits for the timer.
    session.reset();
    engine->timers.start(1, [this] { events.emit({.phase = Phase::logout}); });
}

void StandInSocialSdk::showRequestsDialog(const std::string&, const std::string&) {
    engine->timers.start(kDialogTime, [this] {
        const bool hasFailed = outcome == Outcome::fails;
        // A cancelled dialog is neither an error nor complete.
        const bool isSent = outcome == Outcome::succeeds;
        const char* result = isSent ? "success" : "cancelled";
        events.emit({.type = Event::Type::dialog,
                     .isError = hasFailed,
                     .didComplete = isSent,
                     .response = hasFailed ? kFailure : result});
    });
}

} // namespace vemdrel
