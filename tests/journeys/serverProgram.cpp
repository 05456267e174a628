/*
 * Runs vemdrel-server from the directory of the test program and ends it together with the object.
 * The child prints its address as the first line into a pipe, and the constructor blocks until
 * that line is complete. gameSettings() then builds the hosts on this address and adds them to the
 * settings in the server's data directory.
 */
#include "serverProgram.hpp"

#include "lib/json.hpp"
#include "platform/desktop/settingsFile.hpp"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemdrel {

ServerProgram::ServerProgram() {
    const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("vemdrel-server");
    int output[2]{};
    if (pipe2(output, O_CLOEXEC) == 0) process = fork();
    if (process < 0) throw std::runtime_error("no process can be started");
    if (process == 0) {
        // A test that crashes must not leave it running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--data-dir", dataDirectory.path.c_str(), nullptr);
        _exit(1);
    }

    // The parent must give up its own writing end, or read() would wait forever if the child ended
    // without a line.
    close(output[1]);
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) address += letter;
    close(output[0]);
    if (address.empty()) throw std::runtime_error(program + " did not start");
}

ServerProgram::~ServerProgram() {
    kill(process, SIGTERM);
    // Waits for the end, so that the data directory, removed after this body, is no longer in use.
    waitpid(process, nullptr, 0);
}

Json ServerProgram::gameSettings() const {
    Json settings = readSettings(dataDirectory.path);
    settings["hosts"] = {{"api", address}, {"static", address + "static/"}, {"graph", address + "graph/"}};
    return settings;
}

} // namespace vemdrel
