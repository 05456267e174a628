/*
 * Reads whole files in binary from below one directory. file() serves paths that come with a
 * request, so it filters them and turns a failure into a refusal, while json() takes its path as
 * it is and throws. Both go through read(), which reports a failure as an empty optional.
 */
#include "server/resources.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vemdrel::server {
namespace {

bool isPlainPath(std::string_view path) {
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-';
    };
    // Two dots in a row are refused even inside a name, so "a..b" fails as well as "../a".
    return std::ranges::all_of(path, isPlain) && path.find("..") == std::string_view::npos;
}

std::string contentType(std::string_view path) {
    if (path.ends_with(".html")) return "text/html; charset=utf-8";
    if (path.ends_with(".css")) return "text/css";
    if (path.ends_with(".png")) return "image/png";
    if (path.ends_with(".jpg")) return "image/jpeg";
    return "application/octet-stream";
}

} // namespace

Reply Resources::file(const std::string& path) const {
    auto content = isPlainPath(path) ? read(path) : std::nullopt;
    require(content.has_value(), Status::notFound);
    return {.type = contentType(path), .body = std::move(*content)};
}

nlohmann::json Resources::json(const std::string& path) const {
    const auto text = read(path);
    if (!text) throw std::runtime_error("cannot read " + directory + "/" + path);
    return nlohmann::json::parse(*text);
}

std::optional<std::string> Resources::read(const std::string& path) const {
    const std::string fullPath = directory + "/" + path;
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A read that comes up short fails the stream, so a file that shrank after its size was taken
    // gives nothing rather than a tail of zeros.
    if (!std::ifstream(fullPath, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

} // namespace vemdrel::server
