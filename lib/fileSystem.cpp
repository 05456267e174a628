/*
 * Turns a name and a directory into a path and hands it to the phone's file calls. Names pass
 * through `getPath`, which refuses those that could climb out, and changes pass through
 * `writablePath`, which refuses the resources as well. An empty optional from either becomes the
 * caller's ordinary failure. Pictures in the resources are looked up by name among the textures
 * instead.
 */
#include "lib/fileSystem.hpp"

#include "engine/engine.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/text.hpp"
#include "platform/phone.hpp"

#include <algorithm>

namespace vemdrel {
namespace {

// Judges the name piece by piece: "a//b" and "./a" pass, while "a/../b", "/a" and the empty name
// fail. Nothing is normalised, so even a ".." that would stay inside is refused.
bool staysInside(std::string_view name) {
    const auto pieces = split(name, '/');
    return !name.empty() && !name.starts_with('/') && std::ranges::all_of(pieces, [](const std::string& piece) {
        return piece.empty() || piece == "." || isPlainFileName(piece);
    });
}

bool isPictureName(std::string_view name) {
    const std::string lower = toLower(name);
    return lower.find(".png") != lower.npos || lower.find(".jpg") != lower.npos;
}

} // namespace

bool isPlainFileName(std::string_view name) {
    // The parameter is unsigned because the bytes of a UTF-8 letter can be negative as plain chars
    // and would then count as control characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

std::string FileSystem::getDeviceDir(Dir dir) const { return phone->files.directory(dir); }

std::optional<std::string> FileSystem::getPath(std::string_view name, Dir dir) const {
    if (!staysInside(name)) return {};
    return getDeviceDir(dir).append("/").append(name);
}

std::optional<std::string> FileSystem::writablePath(std::string_view name, Dir dir) const {
    return dir == Dir::res ? std::nullopt : getPath(name, dir);
}

bool FileSystem::exists(std::string_view name, Dir dir) const {
    if (dir == Dir::res && isPictureName(name)) return imgExists(name, dir);
    const auto path = getPath(name, dir);
    return path && phone->files.exists(*path);
}

bool FileSystem::imgExists(std::string_view name, Dir dir) const {
    if (dir == Dir::res) return engine->textures.hasResource(std::string(name));
    const auto path = getPath(name, dir);
    return path && TextureCache::file(*path);
}

std::optional<double> FileSystem::modificationTime(std::string_view name, Dir dir) const {
    const auto path = getPath(name, dir);
    return path ? phone->files.modificationTime(*path) : std::nullopt;
}

std::optional<std::string> FileSystem::load(std::string_view name, Dir dir) const {
    const auto path = getPath(name, dir);
    return path ? phone->files.read(*path) : std::nullopt;
}

bool FileSystem::save(std::string_view data, std::string_view name, Dir dir) {
    if (const auto path = writablePath(name, dir); path && replace(*path, data)) return true;
    echo("Error writing data to file.");
    return false;
}

bool FileSystem::copy(std::string_view source, Dir sourceDir, std::string_view target, Dir targetDir) {
    const auto from = getPath(source, sourceDir);
    // A missing source fails without a log line; the later failures each log their own.
    if (!from || !phone->files.exists(*from)) return false;
    const auto to = writablePath(target, targetDir);
    if (!to) {
        echo("writeFileName open error!");
        return false;
    }
    // A source that opens but cannot be read, such as a folder, leaves the target alone.
    const auto data = phone->files.read(*from);
    if (!data) {
        echo("read error!");
        return false;
    }
    // The whole source is in memory by now, so source and target may even be the same file.
    if (replace(*to, *data)) return true;
    echo("write error!");
    return false;
}

// The draft lies beside its target, "a.txt.part" for "a.txt", so a failed write spoils only the
// draft, which is then removed.
bool FileSystem::replace(const std::string& path, std::string_view data) {
    const std::string draft = path + ".part";
    if (phone->files.write(draft, data) && phone->files.rename(draft, path)) return true;
    phone->files.remove(draft);
    return false;
}

bool FileSystem::rename(std::string_view from, std::string_view to, Dir dir) {
    const auto source = writablePath(from, dir);
    const auto target = writablePath(to, dir);
    return source && target && phone->files.rename(*source, *target);
}

bool FileSystem::remove(std::string_view name, Dir dir) {
    const auto path = writablePath(name, dir);
    return path && phone->files.remove(*path);
}

void FileSystem::mkdir(std::string_view path, Dir dir) {
    // A refused path is passed over silently; a later `save` below it fails by the same test.
    if (const auto folder = writablePath(path, dir)) phone->files.makeDirectories(*folder);
}

} // namespace vemdrel
