// Files by name and directory. A name that would lead out of its directory fails as a missing file does.
#pragma once

#include "engine/service.hpp"
#include "platform/files.hpp"

namespace vemdrel {

/// One file's own name with no folder in it: what to ask of a name that a server sent.
bool isPlainFileName(std::string_view name);

class FileSystem {
public:
    std::string getDeviceDir(Dir dir) const;
    std::optional<std::string> getPath(std::string_view name, Dir dir = Dir::res) const;

    bool exists(std::string_view name, Dir dir = Dir::res) const;
    /// Whether the engine can make a picture of the file.
    bool imgExists(std::string_view name, Dir dir = Dir::res) const;
    std::optional<double> modificationTime(std::string_view name, Dir dir) const;
    [[nodiscard]] std::optional<std::string> load(std::string_view name, Dir dir = Dir::res) const;

    /// Replaces the file in one step, or leaves it as it was. Nothing is ever written to the resources.
    bool save(std::string_view data, std::string_view name, Dir dir);
    bool copy(std::string_view source, Dir sourceDir, std::string_view target, Dir targetDir);
    bool rename(std::string_view from, std::string_view to, Dir dir);
    bool remove(std::string_view name, Dir dir);
    void mkdir(std::string_view path, Dir dir);

private:
    std::optional<std::string> writablePath(std::string_view name, Dir dir) const;
    /// Writes aside and renames into place.
    bool replace(const std::string& path, std::string_view data);
};

inline constinit Service<FileSystem> fileSystem;

} // namespace vemdrel
