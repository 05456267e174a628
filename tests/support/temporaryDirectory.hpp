// A directory of a test's own, gone with the test.
#pragma once

#include <string>

namespace vemdrel {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string path;
};

} // namespace vemdrel
