/*
 * Reads and writes whole files through POSIX calls, and handles directories through the standard
 * library. The operations on files answer a failure with false or an empty optional. The two free
 * functions do the real work, and the class passes its reads and writes on to them.
 */
#include "platform/desktop/diskFiles.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vemdrel {

namespace {

// One call may take only part of the data: if 4 of 10 bytes are written, the loop goes on with the
// other 6. A signal that interrupts the call causes another try.
bool writeAll(int file, std::string_view data) {
    while (!data.empty()) {
        const ssize_t count = ::write(file, data.data(), data.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) data.remove_prefix(count);
    }
    return true;
}

std::optional<std::string> readAll(int file) {
    std::string data;
    std::array<char, 16384> buffer;
    // Zero means the end of the file and stops the loop. An error is -1, so it enters the body and
    // is told apart there.
    while (const ssize_t count = ::read(file, buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) data.append(buffer.data(), count);
    }
    return data;
}

} // namespace

// An empty file gives an empty string, a failure gives nothing.
std::optional<std::string> readWholeFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    auto data = readAll(file);
    close(file);
    return data;
}

bool writeWholeFile(const std::string& path, std::string_view data) {
    // The mode counts only when the file is created; an existing one keeps its permissions.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool isWritten = writeAll(file, data) && fsync(file) == 0;
    // `close` stands first so that it runs even after a failed write.
    return close(file) == 0 && isWritten;
}

// An absolute path keeps the data in place if the working directory changes later.
DiskFiles::DiskFiles(std::string resourceDirectory, const std::string& dataDirectory)
    : resources(std::move(resourceDirectory)), data(std::filesystem::absolute(dataDirectory)) {
    for (const Dir dir : {Dir::doc, Dir::tmp}) DiskFiles::makeDirectories(DiskFiles::directory(dir));
}

std::string DiskFiles::directory(Dir dir) const {
    if (dir == Dir::res) return resources;
    return std::filesystem::path(data) / (dir == Dir::doc ? "doc" : "tmp");
}

bool DiskFiles::exists(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> DiskFiles::read(const std::string& path) const { return readWholeFile(path); }

std::optional<double> DiskFiles::modificationTime(const std::string& path) const {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return static_cast<double>(facts.st_mtime);
}

bool DiskFiles::write(const std::string& path, std::string_view data) { return writeWholeFile(path, data); }

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

// A directory that exists already is no error, so this is true for it too.
bool DiskFiles::makeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

} // namespace vemdrel
