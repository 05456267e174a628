// The network play layer that keeps the record of a two-player match, and can play it against a robot instead.
#pragma once

#include "src/services/relay/layer.hpp"
#include "src/services/relay/match.hpp"
#include "src/services/relay/profile.hpp"

namespace vemdrel {

struct PictureOptions {
    /// Not used for a cover.
    int width = 200, height = 200;
    Dir dir = Dir::tmp;
    std::optional<std::string> filename;
};

/// The request's own callbacks hear the bare reply; these are handed the record that becomes `httpEvent`.
struct HelperRequest {
    RequestParams params;
    RelayCallback onError, onSuccess;
};

class MatchRelay : public RelayLayer, public RelayMatch {
public:
    /// Hangs up when the app exits.
    explicit MatchRelay(Multiplayer& client = *Relaynet);

    /// From the room's properties. Unlike the rest, they carry over to the next match.
    std::string hname, gname;
    /// The scene's own, published by `startRobot`.
    std::optional<RoomProperty> id;
    /// The outcome of the last helper request or picture fetch.
    RelayEvent httpEvent;

    static std::optional<std::string_view> getResponseCode(RelayCode code) { return nameOf(code); }

    MatchRelay& initGame(const RelayMatchOptions& options = {});
    /// Scripts the robot as the guest and starts the match, all without the service.
    MatchRelay& startRobot(std::optional<QuizSet> quizSet = {});
    /// Replaces the match manager's log, with a record that it never takes for an unfinished match.
    void saveLog() const;

    /// Without a room these three do nothing at all.
    RelayLayer& joinRoom(const std::optional<std::string>& room, RelayCallback onDone = {});
    RelayLayer& leaveRoom(const std::optional<std::string>& room, RelayCallback onDone = {});
    RelayLayer& deleteRoom(const std::optional<std::string>& room);
    /// Against a robot, the change is made, announced and called back inside the call.
    RelayLayer& updateRoomProperties(const std::string& room, const RoomProperties& changed,
                                     const std::vector<std::string>& removed = {}, RelayCallback onDone = {});

    /// `event` holds the outcome. With a limit of 0 or less the network is taken to be there.
    RelayLayer& detectNetwork(double limit);
    /// A failure is told as `CONNECTION_ERROR`.
    void httpRequest(HelperRequest request);
    void jsonRequest(HelperRequest request);

    void getFBUser(const std::string& fbid, ProfileOptions options = {});
    /// These two always download afresh, and raise nothing.
    void getFBPicture(const std::string& fbid, const PictureOptions& options = {});
    void getFBCover(const std::string& fbid, const PictureOptions& options = {});

private:
    enum class Image { picture, cover };

    void onCompleted(RelayEventName name, RelayEvent& record) override;
    void onPropertiesChanged(const RelayRecord& notice) override;
    void showRobotAsRival();
    /// Merges a report's properties and saves the log.
    void absorb(const RelayRecord& record);
    /// False, changing nothing, when the value does not fit the key.
    bool copyProperty(const std::string& key, const RoomProperty& value);

    void downloadImage(Image image, const std::string& address, const std::string& file, Dir dir);
    void finishImage(Image image, const HttpEvent& reply);

    Subscription exits;
};

/// Opened by the scene that wants it: `Provided<MatchRelay> layer{relaynet};`.
inline constinit Service<MatchRelay> relaynet;

} // namespace vemdrel
