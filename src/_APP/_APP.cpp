/*
 * Builds the game's configuration from a JSON settings file and fills in the secrets that the file
 * lacks. buildConfig() works in layers: hosts, the endpoints made from them, the edition, the test
 * servers, and last the single values from the settings, so that a later layer overrides an
 * earlier one. Section does the reading and names the full path of a bad value in its error.
 * drawMissingSecrets() changes the settings themselves, so it has to run before buildConfig() for
 * the drawn values to be used.
 */
#include "src/_APP/_APP.hpp"

#include "lib/json.hpp"
#include "lib/kelvoEx/text.hpp"

#include <fmt/core.h>

#include <random>

namespace vemdrel {
namespace {

/// One object of the settings. An absent key leaves its value alone; one of the wrong type is an error.
class Section {
public:
    // Null passes as an empty section, so the code can read from sections that the settings leave
    // out. An empty path means the whole file.
    Section(const Json& json, std::string path) : json(json), path(std::move(path)) {
        if (!json.is_null() && !json.is_object()) reject(this->path.empty() ? "the file" : this->path, "an object");
    }

    // The path grows with each step, so an error deep inside names its place in full, as in
    // "gameanalytics.ios.game_key".
    Section operator[](std::string_view key) const { return {field(json, key), nameOf(key)}; }

    template <class T>
    const Section& operator()(std::string_view key, T& value) const {
        // A null counts as absent and keeps the default. Where null has a meaning of its own,
        // isNulled() must be asked separately.
        const Json& given = field(json, key);
        if (!given.is_null() && !(fits(given, value) && readJson(given, value))) reject(nameOf(key), kindOf(value));
        // Returning the section lets several keys be read in one chain.
        return *this;
    }

    [[noreturn]] static void reject(std::string_view name, std::string_view kind) {
        throw SettingsError(fmt::format("{} must be {}", name, kind));
    }

private:
    using Texts = std::vector<std::string>;

    // The fallback for types without an overload below, bool among them, which are left to
    // readJson() alone. An exact match with this template beats the promotion of bool to int.
    static bool fits(const Json&, const auto&) { return true; }
    static bool fits(const Json& given, double) { return given.is_number(); }
    // A number written as 3.0 is refused here, although a double accepts both 3 and 3.0.
    static bool fits(const Json& given, int) { return given.is_number_integer(); }
    static bool fits(const Json& given, const Texts&) { return std::ranges::all_of(given, &Json::is_string); }

    // Every type without an overload of its own is called a text, so a setting of a new kind needs
    // one here to get a fitting message.
    static std::string_view kindOf(const auto&) { return "a text"; }
    static std::string_view kindOf(bool) { return "true or false"; }
    static std::string_view kindOf(double) { return "a number"; }
    static std::string_view kindOf(int) { return "a whole number"; }
    static std::string_view kindOf(const Texts&) { return "a list of texts"; }

    std::string nameOf(std::string_view key) const { return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key); }

    // Only a reference, so the settings must outlive the section.
    const Json& json;
    std::string path;
};

// Writes through app.facebook, so it must run while that is still set, before buildConfig() can
// reset it. The same holds for the international edition.
void applyBaseEdition(Config& app) {
    app.ads.vungle = {.android = "000000000000000000000a01", .ios = "000000000000000000000b01"};
    app.facebook->pageID = "100000000000001";
    app.facebook->pageUrl = "https://social.example.com/vemdrel.tw";
    // "kavo" comes from "campaign/kavo/kavo.mp3", the others from "sound/", as in "sound/hit.mp3".
    for (const std::string name :
         {"main", "kavo", "play", "play_boss", "report_win", "report_lose", "hit", "coin", "drop", "gift", "start",
          "click", "collect", "levelup", "user_wrong", "user_correct", "rival_wrong", "rival_correct"})
        app.preloadSound.push_back({name, (name == "kavo" ? "campaign/kavo/" : "sound/") + name + ".mp3"});
    for (const std::string name : {"home", "gameList", "lookup", "room", "report", "trainingList", "reconnectRoom"})
        app.preloadScene.push_back("src." + name);
    for (const std::string name : {"profile", "giveup", "levelup", "finishJob", "boostJob", "boss", "bossPass"})
        app.preloadScene.push_back("src.ui.dialog." + name);
}

// Overwrites only what differs from the base edition, so it must come after both the base edition
// and the production endpoints. The iOS value for vungle stays as the base set it.
void applyInternationalEdition(Config& app) {
    app.version = "1.35";
    app.expire.vungle = 1800;
    app.url.checkVersion = app.hosts.staticContent + "checkVersion_i_en.html";
    app.ads.vungle.android = "000000000000000000000a02";
    app.facebook->pageID = "100000000000002";
    app.facebook->pageUrl = "https://social.example.com/vemdrel";
}

Config::Hosts readHosts(const Section& settings) {
    // The address comes in as the default and is replaced if the key is given. The slash is
    // ensured because endpoints are made by plain joining.
    const auto host = [&](std::string_view key, std::string address) {
        settings(key, address);
        return address.ends_with('/') ? address : address + '/';
    };
    const std::string api = host("api", "https://api.example.com/");
    const std::string staticContent = host("static", api + "static/");
    const std::string testApi = host("testApi", api);
    return {.api = api,
            .staticContent = staticContent,
            .graph = host("graph", api + "graph/"),
            .testApi = testApi,
            .testStatic = host("testStatic", staticContent),
            .loopback = host("loopback", testApi)};
}

// An address that is plain HTTP already has nothing to replace.
std::string overPlainHttp(const std::string& url) { return replaceAll(url, "https://", "http://"); }

// Every address is a host plus a fixed path. The server's router matches these paths, so the two
// must change together.
Config::Endpoints productionEndpoints(const Config::Hosts& hosts) {
    return {.checkVersion = hosts.staticContent + "checkVersion_2_0.html",
            .detectNetwork = hosts.staticContent + "detectNetwork.html",
            .help = overPlainHttp(hosts.staticContent) + "help/",
            .update = hosts.api + "update/",
            .friends = hosts.api + "friends/",
            .codeServer = hosts.api + "code/",
            .sync = hosts.api + "sync/",
            .log = hosts.api + "log/",
            .realtime = hosts.api + "realtime/",
            .quiz = hosts.api + "quiz/",
            .logo = hosts.staticContent + "quiz/language/",
            .redeem1Server = hosts.api + "campaign/redeem_1.php",
            .varmu = hosts.api + "gift/varmu.php",
            .name = hosts.api + "name/"};
}

// Replaces only a part of the production endpoints: checkVersion, codeServer, sync, redeem1Server
// and name keep the values they had. Help moves from the static host to the API host.
void applyTestServers(Config::Endpoints& url, const Config::Hosts& hosts) {
    url.detectNetwork = hosts.testStatic + "detectNetwork.html";
    url.help = overPlainHttp(hosts.testApi) + "help/";
    url.update = hosts.testApi + "update/";
    url.friends = hosts.testApi + "friends/";
    url.log = hosts.testApi + "log/";
    url.varmu = hosts.testApi + "gift/varmu.php";
    url.realtime = hosts.loopback + "realtime/";
    url.quiz = hosts.loopback + "quiz/";
    url.logo = hosts.loopback + "quiz/language/";
}

// Read after the edition and the test servers, so an address given here wins over both. It is
// taken as written, without the slash that readHosts() would add.
void readEndpoints(const Section& read, Config::Endpoints& url) {
    read("checkVersion", url.checkVersion)("detectNetwork", url.detectNetwork)("help", url.help);
    read("update", url.update)("friends", url.friends)("codeServer", url.codeServer)("sync", url.sync);
    read("log", url.log)("realtime", url.realtime)("quiz", url.quiz)("logo", url.logo);
    read("redeem1Server", url.redeem1Server)("varmu", url.varmu)("name", url.name);
}

void readAccounts(const Section& read, Config& app) {
    read["Relaynet"]("apikey", app.Relaynet.apikey)("secretkey", app.Relaynet.secretkey);
    // These names refer to the members of app.gameanalytics by position, so they depend on the
    // order in which Config declares them.
    auto& [android, ios] = app.gameanalytics;
    read["gameanalytics"]["android"]("game_key", android.game_key)("secret_key", android.secret_key);
    read["gameanalytics"]["ios"]("game_key", ios.game_key)("secret_key", ios.secret_key);
    read["ads"]["vungle"]("android", app.ads.vungle.android)("ios", app.ads.vungle.ios);
    read["varmuApp"]("android", app.varmuApp.android)("ios", app.varmuApp.ios);
    // Without the facebook section there is nothing to write to. Accounts that do not depend on it
    // must be read above this line.
    if (!app.facebook) return;
    read["facebook"]("fields", app.facebook->fields)("permissions", app.facebook->permissions);
    read["facebook"]("pageID", app.facebook->pageID)("pageUrl", app.facebook->pageUrl);
    read["facebook"]("simulatorAccessToken", app.facebook->simulatorAccessToken);
}

void readPreloadSound(const Json& list, std::vector<Config::NamedSound>& sounds) {
    if (list.is_null()) return;
    if (!list.is_array()) Section::reject("preloadSound", "a list");
    // A given list replaces the default sounds as a whole and is not added to them. The clearing
    // waits until the type is known to be right.
    sounds.clear();
    for (const Json& entry : list) {
        Config::NamedSound& sound = sounds.emplace_back();
        Section{entry, "preloadSound[]"}("name", sound.name)("path", sound.path);
    }
}

// A value that can be drawn: its dotted place in the settings, the characters it may hold and how
// many of them it has.
struct Secret {
    std::string_view path;
    std::string_view alphabet;
    int length;
};

constexpr std::string_view kDecimal = "0123456789";
constexpr std::string_view kHexadecimal = "0123456789abcdef";
constexpr std::string_view kLettersAndDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Not `dice`: its seed is the time, which anyone can guess.
std::string draw(const Secret& secret) {
    std::random_device entropy;
    // Both bounds are included, so ten digits give the indices 0 to 9. The alphabet must not be
    // empty, or the upper bound would wrap around.
    std::uniform_int_distribution<std::size_t> anyIndex(0, secret.alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < secret.length; ++i) text += secret.alphabet[anyIndex(entropy)];
    return text;
}

/// An edition or test switch counts only when it is exactly true; one that is absent keeps its default.
bool switchOn(const Json& settings, std::string_view key, bool fallback) {
    const Json& given = field(settings, key);
    // A text "true" or the number 1 therefore means off, without an error, unlike the values read
    // through a Section.
    return given.is_null() ? fallback : given.is_boolean() && given.get<bool>();
}

/// A key that the settings give as null, which is not the same as leaving it out.
bool isNulled(const Json& settings, const std::string& key) {
    return settings.is_object() && settings.contains(key) && settings.at(key).is_null();
}

/// Null where the way is barred by a value of the wrong type, which `buildConfig` reports, or by a section that the
/// settings give as null.
Json* placeOf(Json& settings, std::string_view path) {
    Json* place = &settings;
    const std::vector<std::string> keys = split(path, '.');
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Indexing a text, number or list by a key would throw, so the walk stops first. Null may
        // go on, since indexing turns it into an object.
        if (!place->is_null() && !place->is_object()) return nullptr;
        // The last key is exempt: a secret that is itself null counts as missing and is drawn.
        if (i + 1 < keys.size() && isNulled(*place, keys[i])) return nullptr;
        // Creates the key when it is absent. For "Relaynet.apikey" in empty settings this makes
        // the object "Relaynet" and in it a null "apikey", which is returned.
        place = &(*place)[keys[i]];
    }
    return place;
}

} // namespace

Config buildConfig(const Json& settings) {
    const Section read(settings, "");
    Config app;
    // The two switches are read ahead of everything else because they decide which defaults the
    // rest starts from.
    app.international = switchOn(settings, "international", app.international);
    app.test = switchOn(settings, "test", app.test);
    app.hosts = readHosts(read["hosts"]);
    app.url = productionEndpoints(app.hosts);
    applyBaseEdition(app);
    if (app.international) applyInternationalEdition(app);
    if (app.test) applyTestServers(app.url, app.hosts);

    read("startup", app.startup)("version", app.version)("debug", app.debug)("speed", app.speed);
    // Checked after reading, since Section tests types but not ranges.
    if (app.speed <= 0) Section::reject("speed", "above 0");
    // Reading passes over a null, so without this a language given as null would keep the default
    // instead of ending up empty.
    if (settings.contains("language")) app.language.clear();
    read("language", app.language)("syncSecret", app.syncSecret)("preloadScene", app.preloadScene);
    read["lv"]("training", app.lv.training)("rating", app.lv.rating)("vungle", app.lv.vungle);
    read["expire"]("realtimeQuiz", app.expire.realtimeQuiz)("vungle", app.expire.vungle);
    read["expire"]("facebookFriendList", app.expire.facebookFriendList);
    readEndpoints(read["url"], app.url);
    // Must follow the editions, which write to app.facebook, and precede readAccounts(), which
    // skips the section once it is gone.
    if (isNulled(settings, "facebook")) app.facebook.reset();
    readAccounts(read, app);
    readPreloadSound(field(settings, "preloadSound"), app.preloadSound);
    return app;
}

// Returns whether the settings were changed, so that the caller knows there is something new to
// keep. Values already present are left alone, so a second call on the same settings draws
// nothing.
bool drawMissingSecrets(Json& settings) {
    const Secret secrets[] = {
        {"syncSecret", kDecimal, 6},
        {"Relaynet.apikey", kHexadecimal, 64},
        {"Relaynet.secretkey", kHexadecimal, 64},
        {"gameanalytics.android.game_key", kHexadecimal, 32},
        {"gameanalytics.android.secret_key", kHexadecimal, 40},
        {"gameanalytics.ios.game_key", kHexadecimal, 32},
        {"gameanalytics.ios.secret_key", kHexadecimal, 40},
        {"facebook.simulatorAccessToken", kLettersAndDigits, switchOn(settings, "international", true) ? 180 : 169},
    };
    bool hasChanged = false;
    for (const Secret& secret : secrets) {
        Json* place = placeOf(settings, secret.path);
        // Passes over both a barred place and a value that is already there. Empty settings get
        // all eight secrets, and settings with "facebook" as null get seven.
        if (!place || !place->is_null()) continue;
        *place = draw(secret);
        hasChanged = true;
    }
    return hasChanged;
}

} // namespace vemdrel
