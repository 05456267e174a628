/*
 * Keeps codes, backups, profiles, gifts and logs in the tables of one SQLite file. Each operation
 * gets the connection from database(), which on the first call makes the folder, moves a damaged
 * file out of the way and creates the tables that are missing. Statements are prepared anew for
 * every call, with their values bound as parameters. Uniqueness is left to the keys of the tables,
 * and the number of changed rows tells whether an insert took effect.
 */
#include "server/store.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <filesystem>

namespace vemdrel::server {
namespace {

constexpr int kLogEntriesKept = 1000;
/// Two games may run on one data directory.
constexpr int kBusyMilliseconds = 2000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS codes (code TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS backups (id TEXT PRIMARY KEY, backup TEXT);
    CREATE TABLE IF NOT EXISTS profiles (id TEXT, international INTEGER, name TEXT, lv INTEGER, play INTEGER,
                                         win INTEGER, bossWin INTEGER, PRIMARY KEY (id, international));
    CREATE TABLE IF NOT EXISTS gifts (player TEXT, day TEXT, code TEXT UNIQUE, PRIMARY KEY (player, day));
    CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, time REAL, kind TEXT, entry TEXT);
    COMMIT;
)";

// The values fill the question marks from left to right, so their order must follow the SQL.
SQLite::Statement prepare(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

/// One that is missing, busy or out of reach is not.
bool isDamaged(const std::string& path) try {
    // Opened without OPEN_CREATE, so that a missing file raises an error and is not made by the
    // check itself.
    SQLite::Database database(path, SQLite::OPEN_READWRITE, kBusyMilliseconds);
    return database.execAndGet("PRAGMA quick_check").getString() != "ok";
} catch (const SQLite::Exception& error) {
    // Other errors, such as a lock held by another game, must not count, or a good database would
    // be renamed while in use.
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

/// Without a database no player could ever get a code, and so none could start. Earlier casualties are kept too.
void setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // The names run ".damaged", ".damaged2", ".damaged3" and so on, up to the first that is free.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    std::filesystem::rename(path, aside);
    std::error_code ignored;
    // The write-ahead log belongs to the old file and must not stay beside a new one of the same
    // name. Often there is none, so a failure is ignored.
    std::filesystem::rename(path + "-wal", aside + "-wal", ignored);
}

} // namespace

Store::Store(std::string directory) : directory(std::move(directory)) {}

// Defined here, where SQLite::Database is a complete type that unique_ptr can delete.
Store::~Store() = default;

bool Store::addPlayerCode(const std::string& code) {
    // A code that exists already is ignored by the insert, which then reports 0 changed rows.
    return prepare(database(), "INSERT OR IGNORE INTO codes VALUES (?)", code).exec() > 0;
}

void Store::saveBackup(const std::string& cloudId, const std::string& backup) {
    prepare(database(), "REPLACE INTO backups VALUES (?, ?)", cloudId, backup).exec();
}

std::optional<std::string> Store::backup(const std::string& cloudId) {
    auto row = prepare(database(), "SELECT backup FROM backups WHERE id = ?", cloudId);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

void Store::saveProfile(const Profile& profile, bool isInternational) {
    prepare(database(), "REPLACE INTO profiles VALUES (?, ?, ?, ?, ?, ?, ?)", profile.id, isInternational, profile.name,
            profile.lv, profile.play, profile.win, profile.bossWin)
        .exec();
}

std::optional<Profile> Store::profile(const std::string& id, bool isInternational) {
    auto row =
        prepare(database(), "SELECT name, lv, play, win, bossWin FROM profiles WHERE id = ? AND international = ?", id,
                isInternational);
    if (!row.executeStep()) return std::nullopt;
    // The columns are read by position and must keep the order of the SELECT, which leaves out the
    // id.
    return Profile{
        id, row.getColumn(0).getString(), row.getColumn(1), row.getColumn(2), row.getColumn(3), row.getColumn(4)};
}

bool Store::hasGift(const std::string& player, const std::string& day) {
    return prepare(database(), "SELECT 1 FROM gifts WHERE player = ? AND day = ?", player, day).executeStep();
}

bool Store::addGift(const std::string& player, const std::string& day, const std::string& code) {
    // Only a repeated code is passed over in silence. A second gift for the same player and day
    // breaks the primary key and throws, so hasGift() has to be asked first.
    return prepare(database(), "INSERT INTO gifts VALUES (?, ?, ?) ON CONFLICT (code) DO NOTHING", player, day, code)
               .exec() > 0;
}

void Store::log(double time, const std::string& kind, const std::string& entry) {
    prepare(database(), "INSERT INTO logs (time, kind, entry) VALUES (?, ?, ?)", time, kind, entry).exec();
    // After entry 1500 the rows up to 500 go and 501 to 1500 stay. Up to entry 1000 nothing is
    // deleted.
    prepare(database(), "DELETE FROM logs WHERE id <= last_insert_rowid() - ?", kLogEntriesKept).exec();
}

SQLite::Database& Store::database() {
    if (!opened) {
        std::filesystem::create_directories(directory);
        const std::string path = directory + "/server.db";
        if (isDamaged(path)) setAside(path);
        auto fresh =
            std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
        fresh->exec(kSchema);
        // Kept only once the schema has run. If anything above throws, opened stays empty and the
        // next call starts over.
        opened = std::move(fresh);
    }
    return *opened;
}

} // namespace vemdrel::server
