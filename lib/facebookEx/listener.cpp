#include "lib/facebookEx.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/text.hpp"

namespace vemdrel {
namespace {

std::string failureAt(const std::string& where, const std::string& what) {
    return "[facebookEx:listener:" + where + "] failed: " + what;
}

} // namespace

void FacebookEx::onSdkEvent(const SocialSdk::Event& told) {
    using enum SocialEvent::Type;
    listener(latestOfSdk ? latestOfSdk : std::make_shared<Operation>(),
             {.type = told.type == SocialSdk::Event::Type::session ? session : dialog,
              .phase = told.phase,
              .didComplete = told.didComplete,
              .response = told.response,
              .isError = told.isError});
}

void FacebookEx::listener(const Ref<Operation>& operation, SocialEvent arrived) {
    lastError.reset();
    arrived.action = operation->action;
    const bool hasSucceeded = judge(arrived);
    arrived.code = hasSucceeded ? SUCCESS : ERROR;
    arrived.isError = !hasSucceeded;
    response(operation, std::move(arrived));
}

bool FacebookEx::judge(SocialEvent& arrived) {
    if (arrived.isError) {
        noteError("isError:response", parseJson(arrived.response).value_or(Json()));
        dropSession();
        return false;
    }
    switch (arrived.type) {
    case SocialEvent::Type::session: return judgeSession(arrived);
    case SocialEvent::Type::dialog: return judgeDialog(arrived);
    case SocialEvent::Type::request: return judgeRequest(arrived);
    default: return false;
    }
}

bool FacebookEx::judgeSession(const SocialEvent& arrived) {
    using enum SocialSdk::Event::Phase;
    switch (arrived.phase) {
    case loginCancelled: return false;
    case logout: setAccessToken({}); return true;
    case login: {
        const auto token = isSimulator ? std::exchange(simulatedToken, {}) : socialSdk->currentAccessToken();
        const bool hasToken = token && !token->token.empty();
        setAccessToken(hasToken ? token : std::nullopt);
        if (!hasToken) lastError = failureAt("session:login", "accessToken nil");
        return hasToken;
    }
    default: lastError = failureAt("session", "unknown error"); return false;
    }
}

bool FacebookEx::judgeDialog(SocialEvent& arrived) {
    const auto says = [&](const char* word) { return arrived.response.find(word) != std::string::npos; };
    if (arrived.didComplete && says("success")) return true;
    arrived.isCancelled = !arrived.didComplete || says("cancelled");
    if (!arrived.isCancelled) dropSession();
    return false;
}

bool FacebookEx::judgeRequest(SocialEvent& arrived) {
    Json body = parseJson(arrived.response).value_or(Json());
    if (body.is_null()) {
        lastError = failureAt("request", "data nil");
        return false;
    }
    arrived.decoded = std::make_shared<Json>(std::move(body));
    if (field(arrived.json(), "error").is_null()) return true;
    noteError("request", arrived.json());
    setAccessToken({});
    return false;
}

void FacebookEx::noteError(const std::string& where, const Json& body) {
    std::string message;
    if (!readJson(field(field(body, "error"), "message"), message)) return;
    // A refusal may quote the token, and this text goes to the error log.
    for (const std::string& secret : {getAccessToken().value_or(AccessToken()).token, settings.simulatorAccessToken})
        if (!secret.empty()) message = replaceAll(message, secret, "***");
    lastError = failureAt(where, message);
}

void FacebookEx::dropSession() {
    shouldRelogin = true;
    setAccessToken({});
}

} // namespace vemdrel
