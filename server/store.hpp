// What the server remembers, in one SQLite file.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace vemdrel::server {

/// What a player's friends get to see.
struct Profile {
    std::string id;
    std::string name;
    int lv = 0;
    int play = 0;
    int win = 0;
    int bossWin = 0;
};

class Store {
public:
    explicit Store(std::string directory);
    ~Store();

    /// False when the code was given out before.
    bool addPlayerCode(const std::string& code);

    void saveBackup(const std::string& cloudId, const std::string& backup);
    std::optional<std::string> backup(const std::string& cloudId);

    /// The two editions keep their profiles apart.
    void saveProfile(const Profile& profile, bool isInternational);
    std::optional<Profile> profile(const std::string& id, bool isInternational);

    bool hasGift(const std::string& player, const std::string& day);
    /// False when the code was given out before.
    bool addGift(const std::string& player, const std::string& day, const std::string& code);

    /// Only the latest entries are kept.
    void log(double time, const std::string& kind, const std::string& entry);

private:
    /// Opened when it is first needed, which keeps the server's start short.
    SQLite::Database& database();

    std::string directory;
    std::unique_ptr<SQLite::Database> opened;
};

} // namespace vemdrel::server
