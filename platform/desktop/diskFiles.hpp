// The app's directories on the computer's disk.
#pragma once

#include "platform/files.hpp"

namespace vemdrel {

/// Files are made readable by their owner alone.
class DiskFiles : public Files {
public:
    /// Makes "doc" and "tmp" inside the data directory.
    DiskFiles(std::string resourceDirectory, const std::string& dataDirectory);

    std::string directory(Dir dir) const override;

    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::optional<double> modificationTime(const std::string& path) const override;

    bool write(const std::string& path, std::string_view data) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool makeDirectories(const std::string& path) override;

private:
    std::string resources;
    std::string data;
};

/// The same operations for those who run before there is a phone.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::string& path);
[[nodiscard]] bool writeWholeFile(const std::string& path, std::string_view data);

} // namespace vemdrel
