/*
 * Turns the method and path of a request into a call on the part that answers it. Parts owns all
 * of these parts, and the listener enters through answer(), which takes a lock and hands on to the
 * graph, get() or post(). A path that matches nothing ends in a notFound refusal. QuizDesk keeps
 * references to the resources and the secret, so the order in which Parts declares its members
 * matters.
 */
#include "server/server.hpp"

#include "server/graph.hpp"
#include "server/listener.hpp"
#include "server/playerDesk.hpp"
#include "server/quizDesk.hpp"
#include "server/resources.hpp"
#include "server/secret.hpp"

#include <fmt/core.h>

#include <ctime>
#include <mutex>

namespace vemdrel::server {
namespace {

double systemTime() { return static_cast<double>(std::time(nullptr)); }

/// What follows the folder, for a path that lies in it.
std::optional<std::string> within(const std::string& path, std::string_view folder) {
    // "graph/me" within "graph/" gives "me", and the folder alone gives an empty text, which is
    // still a match.
    if (!path.starts_with(folder)) return std::nullopt;
    return path.substr(folder.size());
}

} // namespace

// The listener's callback holds the address of this object, so it must not be moved; Server keeps
// it behind a pointer.
struct Server::Parts {
    Parts(const Options& options, std::uint32_t seed)
        : host(options.bind), resources(options.resourceDirectory), secret(options.syncSecret),
          graph(resources, options.accessToken, options.friendCount), quiz(resources, secret, seed),
          players(options.dataDirectory, secret, graph, seed, options.now ? options.now : systemTime),
          listener(options.bind, options.port, [this](const Request& request) { return answer(request); }) {}

    Reply answer(const Request& request) {
        // Requests can arrive on several threads, while QuizDesk and Store fill their members on
        // first use without a lock of their own.
        const std::scoped_lock oneAtATime(mutex);
        // Tested before the method, so the graph receives its requests whatever their method is.
        if (const auto path = within(request.path, "graph/")) return graph.answer(request, *path);
        if (request.method == "GET") return get(request);
        if (request.method == "POST") return post(request);
        throw Refusal{Status::notFound};
    }

    Reply get(const Request& request) {
        if (request.path == "code/") return players.newCode();
        if (request.path == "gift/varmu.php") return players.gift(request);
        // The game's test mode looks for the logos beside the jars, and for the help pages on the API host.
        if (const auto path = within(request.path, "quiz/language/"))
            return path->ends_with(".json") ? quiz.jar(*path) : logo(*path);
        // The path keeps its "help/" here, so "help/a.html" and "static/help/a.html" reach the
        // same file.
        if (request.path.starts_with("help/")) return resources.file("server/static/" + request.path);
        // Must stay ahead of the test for "static/", which matches these paths too and would look
        // for the logos in the wrong folder.
        if (const auto path = within(request.path, "static/quiz/language/")) return logo(*path);
        if (const auto path = within(request.path, "static/")) return resources.file("server/static/" + *path);
        throw Refusal{Status::notFound};
    }

    Reply post(const Request& request) {
        // Unlike in get(), paths are compared whole, so an added slash or suffix is refused.
        const std::string& path = request.path;
        if (path == "quiz/find.php") return quiz.find(request);
        if (path == "realtime/") return quiz.realtime(request);
        if (path == "name/") return quiz.rivalName(request);
        if (path == "sync/backup.php") return players.backup(request);
        if (path == "sync/restore.php") return players.restore(request);
        if (path == "update/") return players.update(request);
        if (path == "friends/") return players.friends(request);
        if (path == "campaign/redeem_1.php") return players.log(request, {"code", "gold", "gem"});
        if (path == "log/error.php") return players.log(request, {"uid", "title", "msg"});
        if (path == "log/action.php")
            return players.log(request, {"language", "code", "name", "lv", "action", "value"});
        if (path == "log/play.php")
            return players.log(request, {"language", "code", "name", "lv", "stage", "scorePlus", "user", "rival",
                                         "chat", "quizNo", "quizLv", "quizSet", "result"});
        throw Refusal{Status::notFound};
    }

    /// Asked for as SOURCE/logo/FILE, but all sources share one folder.
    Reply logo(const std::string& path) const {
        // For "SOURCE/logo/a.png" this is "SOURCE" and the file is "a.png". A path without a slash
        // is taken whole as the source and then fails the test for the folder.
        const std::string source = path.substr(0, path.find('/'));
        const auto file = within(path, source + "/logo/");
        require(file && QuestionBank::isSource(source), Status::notFound);
        return resources.file("quiz/logo/" + *file);
    }

    std::string host;
    Resources resources;
    SyncSecret secret;
    Graph graph;
    QuizDesk quiz;
    PlayerDesk players;
    std::mutex mutex;
    /// Last, so that it starts when the rest stands and stops before any of it goes.
    Listener listener;
};

// Building Parts also starts the listener, so requests may come in before this constructor
// returns.
Server::Server(Options options)
    : parts(std::make_unique<Parts>(options, options.seed ? *options.seed : std::random_device()())) {}

// Defined here because the header only declares Parts, and unique_ptr needs the whole type to
// delete it.
Server::~Server() = default;

std::string Server::address() const {
    const bool isIpv6 = parts->host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + parts->host + "]" : parts->host, parts->listener.port());
}

} // namespace vemdrel::server
