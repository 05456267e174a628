// The endpoints that keep something for a player: codes, backups, profiles, gifts and logs.
#pragma once

#include "server/chance.hpp"
#include "server/message.hpp"
#include "server/store.hpp"

#include <functional>

namespace vemdrel::server {

class Graph;
class SyncSecret;

class PlayerDesk {
public:
    PlayerDesk(const std::string& dataDirectory, const SyncSecret& secret, const Graph& graph, std::uint32_t seed,
               std::function<double()> now)
        : store(dataDirectory), secret(secret), graph(graph), chance(seed), now(std::move(now)) {}

    Reply newCode();
    Reply backup(const Request& request);
    Reply restore(const Request& request);
    Reply update(const Request& request);
    Reply friends(const Request& request);
    Reply gift(const Request& request);
    /// Keeps the named fields and no others, so a token sent along is never written down.
    Reply log(const Request& request, std::initializer_list<const char*> fields);

private:
    std::string cloudIdOf(const Request& request) const;
    std::string drawCode(int length);

    Store store;
    const SyncSecret& secret;
    const Graph& graph;
    Chance chance;
    std::function<double()> now;
};

} // namespace vemdrel::server
