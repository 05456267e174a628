/*
 * Fetches a player's profile and, if wanted, the picture and cover files, then reports through
 * onSettled. receive takes the profile reply and starts the files; settle reports only while no
 * download is running. Each pending callback holds a shared pointer to the fetch, which also keeps
 * the references into result valid.
 */
#include "src/services/relay/profile.hpp"

#include "engine/engine.hpp"
#include "lib/facebookEx/graphAddress.hpp"
#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx/log.hpp"
#include "src/_APP/_APP.hpp"

namespace vemdrel {
namespace {

/// Kept alive by the callbacks of its own requests.
class ProfileFetch : public std::enable_shared_from_this<ProfileFetch> {
public:
    explicit ProfileFetch(ProfileRequest wanted) : request(std::move(wanted)) { result.fbid = request.fbid; }

    void start() {
        // The id becomes part of the file names below, so an unfit one is refused before any
        // request is made.
        if (!isPlainFileName(request.fbid)) return refuse({});
        // Only the picture can skip the profile, since the cover's address is read from the
        // profile's JSON.
        if (!options.profile && options.pic) return fetchPicture();
        RequestParams params = profileRequest(request.fbid, request.fields);
        params.onComplete = [self = shared_from_this()](const HttpEvent& reply) { self->receive(reply); };
        httpRequest(std::move(params));
    }

private:
    void receive(const HttpEvent& reply) {
        // A reply can succeed as a request and still carry an "error" object, which counts as a
        // failure too.
        if (reply.isError || !reply.json().is_object() || reply.json().contains("error")) return refuse(reply);
        echo("{}get facebook user success", request.logTag);
        result.json = reply.decoded;
        if (options.pic) fetchPicture();
        if (options.cover) fetchCover();
        if (!options.pic && !options.cover) settle();
    }

    void fetchPicture() {
        result.picDir = options.picDir;
        fetchFile({.url = pictureAddress(request.fbid, options.picWidth, options.picHeight),
                   .path = request.fbid + ".jpg",
                   .dir = options.picDir},
                  options.reload.value_or(options.picReload), result.picPath);
    }

    void fetchCover() {
        const std::string address = coverAddress(*result.json);
        // Without a cover this reports at once, unless the picture is still downloading; then that
        // download's end reports.
        if (address.empty()) return settle();
        result.coverDir = options.coverDir;
        fetchFile({.url = address, .path = request.fbid + "_cover.jpg", .dir = options.coverDir},
                  options.reload.value_or(options.coverReload), result.coverPath);
    }

    void fetchFile(DownloadParams params, bool reload, std::optional<std::string>& path) {
        if (!reload && fileSystem->exists(params.path, params.dir)) {
            path = params.path;
            return settle();
        }
        // Removing the old file first means a failed download can't leave an outdated one behind.
        fileSystem->remove(params.path, params.dir);
        ++downloads;
        params.onComplete = [self = shared_from_this(), &path](const HttpEvent& reply) {
            // A failure is handled at once, but with settlesOnTimer a success waits a tick, and
            // the download counts as running until then.
            if (reply.isError || !self->request.settlesOnTimer) return self->finishDownload(reply, path);
            engine->timers.start(1, [self, reply, &path] { self->finishDownload(reply, path); });
        };
        http->download(std::move(params));
    }

    void finishDownload(const HttpEvent& reply, std::optional<std::string>& path) {
        --downloads;
        if (!reply.isError) path = reply.path;
        // If the picture fails while the cover is still loading, the cover's success settles with
        // picPath empty. If the failure comes last and needsLastDownload is set, the whole fetch
        // is reported as failed.
        if (reply.isError && request.needsLastDownload && downloads == 0) return fail(reply);
        settle();
    }

    void settle() const {
        if (downloads == 0) request.onSettled(result);
    }

    void refuse(const HttpEvent& reply) const {
        echo("!! get facebook user failed");
        fail(reply);
        if (options.onError) options.onError(reply);
    }

    void fail(const HttpEvent& reply) const {
        // A fresh event, so files or a profile already fetched are not passed on with the failure.
        RelayEvent failure = relayEvent(RelayCode::ERROR, reply);
        failure.fbid = request.fbid;
        request.onSettled(failure);
    }

    const ProfileRequest request;
    const ProfileOptions& options = request.options;
    RelayEvent result;
    int downloads = 0;
};

} // namespace

// The fetch must be owned by a shared pointer, or shared_from_this would throw.
void fetchProfile(ProfileRequest request) { std::make_shared<ProfileFetch>(std::move(request))->start(); }

RequestParams profileRequest(const std::string& fbid, const std::string& fields) {
    return {.url = graphProfileAddress(_APP->hosts.graph, fbid), .data = Form("fields=" + fields), .json = true};
}

std::string pictureAddress(const std::string& fbid, int width, int height) {
    return graphPictureAddress(_APP->hosts.graph, fbid, width, height);
}

std::string coverAddress(const Json& profile) { return fieldOr(field(profile, "cover"), "source", std::string()); }

} // namespace vemdrel
