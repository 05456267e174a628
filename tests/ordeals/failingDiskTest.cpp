// Playing on while nothing, or only part of a file, can be written.
#include "ordeal.hpp"

#include "src/player/_USER.hpp"

#include <csignal>
#include <filesystem>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vemdrel {
namespace {

namespace fs = std::filesystem;

/// While one lives, a write stops short where the file would outgrow `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While one lives, nothing in the directory can be changed, not even by root.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(std::string top) : top(std::move(top)) { allowWriting(false); }
    ~ReadOnlyTree() { allowWriting(true); }

private:
    void allowWriting(bool isAllowed) const {
        const auto change = isAllowed ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(top, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(top))
            fs::permissions(entry, fs::perms::owner_write, change);

        __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
        syscall(SYS_capget, &thisThread, rights.data());
        rights[0].effective = rights[0].permitted & ~(isAllowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &thisThread, rights.data());
    }

    std::string top;
};

class FailingDisk : public Ordeal {
protected:
    /// `failDisk` returns what keeps the disk failing.
    void playThrough(std::uint32_t seed, const auto& failDisk) {
        install({.user = guest({{"lv", 5}, {"gold", 5000}}), .seed = seed});
        scene("home");
        const Json saved = stored("user.es"), settings = stored("system.es");
        quit();
        {
            const auto failure = failDisk();
            launch({.seed = seed, .dataDirectory = directory.path});
            scene("home");
            tap("Bank");
            EXPECT_EQ(_USER->gold, 5030);
            startFirstStage();
            answer(Answer::right);
            monkey(60);
            findWayToHub();
            quit();
        }
        launch({.dataDirectory = directory.path});
        EXPECT_EQ(stored("user.es"), saved);
        EXPECT_EQ(stored("system.es").size(), settings.size());
        findWayToHub();
    }
};

TEST_F(FailingDisk, FullDiskLosesNothingAlreadySaved) {
    // A record takes over a kilobyte.
    playRounds(2, [this](std::uint32_t seed) {
        playThrough(seed, [seed] { return FullDisk(seed % 2 == 0 ? 0 : Vandal(seed).roll(1000)); });
    });
}

TEST_F(FailingDisk, ReadOnlyDataDirectoryLosesNothingAlreadySaved) {
    playRounds(1, [this](std::uint32_t seed) { playThrough(seed, [this] { return ReadOnlyTree(directory.path); }); });
}

} // namespace
} // namespace vemdrel
