/*
 * Extends the relay layer for a two-player match: it logs completions, merges property changes
 * into the match record, and runs web requests and picture downloads. Property changes reach
 * `absorb` by two paths, the player's own through `onCompleted` and those announced by a notice
 * through `onPropertiesChanged`. Web requests and pictures leave their outcome in `httpEvent`,
 * bracketed by `startWaiting` and the end of the wait, whereas `getFBUser` reports through a
 * server event instead.
 */
#include "src/services/relaynet.hpp"

#include "engine/engine.hpp"
#include "lib/fileSystem.hpp"
#include "lib/kelvoEx/log.hpp"

namespace vemdrel {

using enum RelayEventName;

namespace {

void logCompletion(RelayEventName name, RelayCode code) {
    const std::string_view outcome = nameOf(code).value_or("");
    switch (name) {
    case onChatReceived:
    case ongetFBUserDone: return;
    case onDisconnectDone: return echo("onDisconnectDone...");
    case onGetLiveRoomInfo: return echo("onGetLiveRoomInfoDone:{}", outcome);
    case onCreateRoomDone:
    case onDeleteRoomDone:
    case onSubscribeRoomDone:
    case onUnsubscribeRoomDone: return echo("{}:{}", nameOf(name), outcome);
    default: return echo("[server] {}:{}", nameOf(name), outcome);
    }
}

} // namespace

// The subscription is stored in `exits`, since its handler captures this object. Inside the
// handler `this->client` is the member; a bare `client` would name the constructor's parameter.
MatchRelay::MatchRelay(Multiplayer& client)
    : RelayLayer(client, {.operationTag = "[server] ", .disconnect = "disconnecting..."}),
      exits(engine->system.subscribe([this](SystemEvent event) {
          // The rival is not left waiting for a player who has gone. Nobody is left to hear the answer.
          if (event == SystemEvent::applicationExit) this->client.disconnect();
      })) {}

// Without a room, `onDone` is dropped and never called. The base method must be named in full: a
// bare `joinRoom` would pick this overload again and recurse without end. The same goes for the
// two methods below.
RelayLayer& MatchRelay::joinRoom(const std::optional<std::string>& room, RelayCallback onDone) {
    return room ? RelayLayer::joinRoom(*room, std::move(onDone)) : *this;
}

RelayLayer& MatchRelay::leaveRoom(const std::optional<std::string>& room, RelayCallback onDone) {
    return room ? RelayLayer::leaveRoom(*room, std::move(onDone)) : *this;
}

RelayLayer& MatchRelay::deleteRoom(const std::optional<std::string>& room) {
    return room ? RelayLayer::deleteRoom(*room) : *this;
}

RelayLayer& MatchRelay::updateRoomProperties(const std::string& room, const RoomProperties& changed,
                                             const std::vector<std::string>& removed, RelayCallback onDone) {
    echo("[server] updateRoomProperties...");
    if (mode != Mode::robot) return sendProperties(room, changed, removed, std::move(onDone));
    // The robot has no service to echo a change back, so a notice is built here and sent down the
    // path a real one takes. It is merged and announced before `onDone` runs.
    const RelayRecord notice{
        .roomid = "", .username = username.value_or(""), .roomTable = {{.propertyTable = changed}}};
    receiveProperties(notice);
    if (onDone) onDone({notice});
    return *this;
}

void MatchRelay::onCompleted(RelayEventName name, RelayEvent& record) {
    logCompletion(name, record.code);
    // `trackMembership` reacts to joining and leaving only, so a disconnect has to mark the player
    // as gone here.
    if (name == onDisconnectDone) userStatus = Presence::leave;
    if (name == onUpdateRoomProperties) absorb(record);
}

void MatchRelay::onPropertiesChanged(const RelayRecord& notice) {
    // A notice that carries no room id leaves the known one untouched.
    if (notice.roomid) roomid = notice.roomid;
    absorb(notice);
}

// A limit of 5 starts a probe and leaves `isWaiting` true when the call returns; a limit of 0 puts
// `SUCCESS` in `event` at once and waits for nothing.
RelayLayer& MatchRelay::detectNetwork(double limit) {
    isWaiting = limit > 0;
    if (isWaiting)
        relayRequest(networkProbe(limit), event, RelayCode::ERROR);
    else
        event = relayEvent(RelayCode::SUCCESS);
    return *this;
}

void MatchRelay::httpRequest(HelperRequest request) {
    startWaiting("httpRequest", "httpRequest...");
    relayRequest(std::move(request.params), httpEvent, RelayCode::CONNECTION_ERROR, std::move(request.onError),
                 std::move(request.onSuccess));
}

void MatchRelay::jsonRequest(HelperRequest request) {
    startWaiting("jsonRequest", "jsonRequest...");
    // Must be set before `params` is moved away on the next line.
    request.params.json = true;
    relayRequest(std::move(request.params), httpEvent, RelayCode::CONNECTION_ERROR, std::move(request.onError),
                 std::move(request.onSuccess));
}

// `onSettled` may run twice, when the picture is at hand and the cover is not, and
// `ongetFBUserDone` is then raised each time.
void MatchRelay::getFBUser(const std::string& fbid, ProfileOptions options) {
    expect(ongetFBUserDone, "getFBUser");
    // Overrides a caller who asked for the picture alone, so the profile itself is fetched
    // regardless.
    options.profile = true;
    fetchProfile(
        {.fbid = fbid,
         .fields = "name,first_name,last_name,locale,gender,cover",
         .options = std::move(options),
         .logTag = wording.operationTag,
         .needsLastDownload = true,
         .settlesOnTimer = true,
         .onSettled = guard([this](const RelayEvent& result) { triggerServerEvent(ongetFBUserDone, result); })});
}

void MatchRelay::getFBPicture(const std::string& fbid, const PictureOptions& options) {
    startWaiting("getFBPicture", "getFBPicture...");
    // An unsuitable id ends as a failure through the usual exit, which also ends the wait just
    // started.
    if (!isPlainFileName(fbid)) return finishImage(Image::picture, {});
    const std::string file = options.filename.value_or(fbid + ".jpg");
    // An older file under this name would otherwise satisfy the `imgExists` test in `finishImage`.
    fileSystem->remove(file, options.dir);
    downloadImage(Image::picture, pictureAddress(fbid, options.width, options.height), file, options.dir);
}

void MatchRelay::getFBCover(const std::string& fbid, const PictureOptions& options) {
    startWaiting("getFBCover", "getFBCover...");
    if (!isPlainFileName(fbid)) return finishImage(Image::cover, {});
    const std::string file = options.filename.value_or(fbid + "_cover.jpg");
    fileSystem->remove(file, options.dir);

    RequestParams params = profileRequest(fbid, "cover");
    // `file` and `dir` are captured by value because the reply may come after this call has
    // returned and `options` is gone.
    params.onComplete = guard([this, file, dir = options.dir](const HttpEvent& reply) {
        const std::string address = coverAddress(reply.json());
        // A profile without a cover stops here; there is nothing to download.
        if (address.empty()) return finishImage(Image::cover, reply);
        downloadImage(Image::cover, address, file, dir);
    });
    vemdrel::httpRequest(std::move(params));
}

void MatchRelay::downloadImage(Image image, const std::string& address, const std::string& file, Dir dir) {
    http->download(
        {.url = address, .path = file, .dir = dir, .onComplete = guard([this, image](const HttpEvent& reply) {
                                                       finishImage(image, reply);
                                                   })});
}

/// Anything but a download that gave a picture is a failure.
void MatchRelay::finishImage(Image image, const HttpEvent& reply) {
    const bool isCover = image == Image::cover;
    const bool isPicture = !reply.isError && !reply.path.empty() && fileSystem->imgExists(reply.path, reply.dir);
    // The whole record is replaced, so a path from an earlier picture cannot linger after a
    // failure.
    httpEvent = relayEvent(isPicture ? RelayCode::SUCCESS : RelayCode::CONNECTION_ERROR, reply);
    if (isPicture) {
        (isCover ? httpEvent.coverSrc : httpEvent.picSrc) = reply.path;
        (isCover ? httpEvent.coverDir : httpEvent.picDir) = reply.dir;
    }
    echo("onGetFB{}Done:{}", isCover ? "Cover" : "Picture", *nameOf(httpEvent.code));
    // Comes last, so that whoever waits finds `httpEvent` complete.
    stopWaiting();
}

} // namespace vemdrel
