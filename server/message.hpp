// Requests and replies as the endpoints see them, with the transport left out.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdrel::server {

enum class Status { ok = 200, badRequest = 400, unauthorized = 401, notFound = 404, tooLarge = 413, failed = 500 };

/// Thrown by an endpoint before it has changed anything; becomes a reply without a body.
struct Refusal {
    Status status;
};

void require(bool condition, Status otherwise = Status::badRequest);

/// Nothing for anything but a few plain digits.
std::optional<int> wholeNumber(std::string_view text);

struct Request {
    std::string method;
    /// Without the leading slash and the query.
    std::string path;
    /// Those of the query and of the form alike.
    std::multimap<std::string, std::string> fields;

    /// Empty when the field is absent.
    std::string text(const std::string& name) const;
    /// Refuses the request unless the field is a whole number.
    int number(const std::string& name) const;
    /// The values sent as name[].
    std::vector<std::string> list(const std::string& name) const;
};

struct Reply {
    Status status = Status::ok;
    std::string type = "text/plain; charset=utf-8";
    std::string body;
};

/// Bytes that are not UTF-8 are replaced: names and log lines are whatever a client sent.
Reply jsonReply(const nlohmann::json& value, Status status = Status::ok);

} // namespace vemdrel::server
