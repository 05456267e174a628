// The social network's Graph host, which here knows one demonstration account and its friends.
#pragma once

#include "server/message.hpp"
#include "server/store.hpp"

namespace vemdrel::server {

class Resources;

class Graph {
public:
    Graph(const Resources& resources, std::string accessToken, int friendCount)
        : resources(resources), accessToken(std::move(accessToken)), friendCount(friendCount) {}

    /// The path is what follows "graph/".
    Reply answer(const Request& request, std::string path) const;

    /// The friends never play, so their statistics are made up here.
    std::optional<Profile> friendProfile(const std::string& id) const;

private:
    /// 0 is the account itself; its friends count from 1.
    std::optional<int> personOf(const std::string& id) const;
    Reply aboutMe(const Request& request, const std::string& path) const;
    Reply friendList(const Request& request) const;

    const Resources& resources;
    std::string accessToken;
    int friendCount;
};

} // namespace vemdrel::server
