/*
 * Makes a freshly named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "tests/support/temporaryDirectory.hpp"

#include <cstdlib>
#include <filesystem>

namespace vemdrel {

namespace {

std::string makeDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "vemdrel-XXXXXX";
    // Overwrites the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("no temporary directory can be made");
    return path;
}

} // namespace

TemporaryDirectory::TemporaryDirectory() : path(makeDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code to fill, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace vemdrel
