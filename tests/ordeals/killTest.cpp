// The game as a process of its own, killed while it starts, plays and saves.
#include "ordeal.hpp"

#include "src/player/_USER.hpp"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemdrel {
namespace {

constexpr int kHarvests = 10;
constexpr double kFullBank = 30;
constexpr double kHour = 3600;

/// Each harvest is saved, and then reported.
std::string harvestScript() {
    std::string script = "scene home\n";
    for (int harvest = 0; harvest < kHarvests; ++harvest) script += "clock 3600\nwait 1100\ntap Bank\nstate\n";
    return script;
}

/// vemdrel-drive at the hub. Its input stays open, so it never ends of its own accord.
class Victim {
public:
    Victim(const std::string& dataDirectory, double now, const std::string& outputPath) {
        inotify_add_watch(changes, (dataDirectory + "/doc").c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        const std::string script = harvestScript();
        EXPECT_EQ(pipe2(input.data(), O_CLOEXEC), 0);
        EXPECT_EQ(write(input[1], script.data(), script.size()), std::ssize(script));

        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vemdrel-drive");
        std::string where = "--data-dir=" + dataDirectory, when = fmt::format("--now={:.0f}", now);
        const std::array<char*, 4> arguments{program.data(), where.data(), when.data(), nullptr};
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_adddup2(&streams, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         S_IRUSR | S_IWUSR);
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&id, program.c_str(), &streams, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        if (error != 0) throw DriveError(program + " cannot be started");
    }

    ~Victim() {
        int status = 0;
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself, with " << status;
        for (const int descriptor : {input[0], input[1], changes}) close(descriptor);
    }

    /// Until so many files of its documents have been made, written to or renamed.
    void awaitChanges(std::size_t count) const {
        constexpr int kPatienceMs = 120'000;
        // Room for one event, whose name is padded to a multiple of 16 bytes.
        std::array<char, sizeof(inotify_event) + 32> event{};
        for (pollfd watch{changes, POLLIN}; count > 0; --count)
            if (poll(&watch, 1, kPatienceMs) != 1 || read(changes, event.data(), event.size()) <= 0)
                throw DriveError("the game has stopped saving");
    }

private:
    int changes = inotify_init1(IN_CLOEXEC);
    std::array<int, 2> input{};
    pid_t id = 0;
};

double lastReportedGold(const std::string& outputPath, double otherwise) {
    std::ifstream output(outputPath);
    for (std::string line; std::getline(output, line);)
        if (const auto state = parseJson(line)) otherwise = fieldOr(field(*state, "user"), "gold", -1.0);
    return otherwise;
}

bool hasDraft(const std::string& folder) {
    const auto isDraft = [](const auto& entry) { return entry.path().extension() == ".part"; };
    return std::any_of(std::filesystem::directory_iterator(folder), {}, isDraft);
}

TEST_F(Ordeal, StartAfterAKillHasTheLastSavedRecord) {
    install({.user = guest({{"name", "Ada"}, {"lv", 3}})});
    scene("home");
    double gold = _USER->gold, now = kTestDate;
    quit();

    const std::string outputPath = directory.path + "/output";
    int killsInAWrite = 0;
    playRounds(5, [&](std::uint32_t seed) {
        Vandal vandal(seed);
        {
            const Victim victim(directory.path, now, outputPath);
            // A save is six changes. A kill on the heels of one falls within the save, a later one anywhere.
            victim.awaitChanges(vandal.roll(6UL * kHarvests));
            if (seed % 3 == 0) usleep(vandal.roll(20'000));
        }
        killsInAWrite += hasDraft(directory.path + "/doc");
        gold = lastReportedGold(outputPath, gold);
        now += (kHarvests + 1) * kHour;

        launch({.now = now, .dataDirectory = directory.path});
        scene("home");
        EXPECT_THAT(_USER->gold, testing::AnyOf(gold, gold + kFullBank));
        EXPECT_EQ(_USER->name, "Ada");
        EXPECT_THAT(logLines(), testing::Not(testing::Contains(testing::HasSubstr("cannot be read"))));
        gold = _USER->gold;
    });
    fmt::print("{} kills left a file half made; the gold came to {}\n", killsInAWrite, gold);
}

} // namespace
} // namespace vemdrel
