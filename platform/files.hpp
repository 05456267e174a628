// The three directories of an app and the plain operations on files. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vemdrel {

enum class Dir { res, doc, tmp };

/// Paths are absolute.
class Files {
public:
    virtual ~Files() = default;

    virtual std::string directory(Dir dir) const = 0;

    virtual bool exists(const std::string& path) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// When the file was written, by the wall clock.
    virtual std::optional<double> modificationTime(const std::string& path) const = 0;

    /// Writes in place and syncs. A failure may leave part of the data, so records are written aside and renamed.
    [[nodiscard]] virtual bool write(const std::string& path, std::string_view data) = 0;
    /// Replaces the target in one step.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    virtual bool makeDirectories(const std::string& path) = 0;
};

} // namespace vemdrel
