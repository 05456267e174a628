// The app's one configuration record, built once at start from the settings and only read afterwards.
#pragma once

#include "engine/service.hpp"
#include "lib/frameworkSettings.hpp"
#include "lib/i18n.hpp"

#include <stdexcept>

namespace vemdrel {

struct Config {
    /// The player levels from which things open.
    struct LevelGates {
        int training = 2;
        int rating = 3;
        int vungle = 4;
    };

    /// Seconds.
    struct Lifetimes {
        double realtimeQuiz = 600;
        double facebookFriendList = 300;
        double vungle = 3600;
    };

    /// Each ends in "/". The settings call `staticContent` "static"; a test host that is not set is its production one.
    struct Hosts {
        std::string api, staticContent, graph;
        std::string testApi, testStatic, loopback;
    };

    struct Endpoints {
        std::string checkVersion, detectNetwork, help, update, friends, codeServer, sync, log;
        std::string realtime, quiz, logo, redeem1Server, varmu, name;
    };

    struct RelayKeys {
        std::string apikey, secretkey;
    };

    struct AnalyticsKeys {
        std::string game_key, secret_key;
    };

    struct Ads {
        PerOs<std::string> vungle;
    };

    struct Facebook {
        std::optional<std::string> fields;
        std::vector<std::string> permissions = {"public_profile", "user_friends"};
        std::string pageID, pageUrl, simulatorAccessToken;
    };

    struct NamedSound {
        std::string name, path;
    };

    std::string startup = "loading";
    std::string version = "1.992";
    bool international = true;
    bool debug = false;
    bool test = false;
    double speed = 1;
    /// Empty (null in the settings) for the device's own.
    std::string language = "en";
    std::string syncSecret;
    LevelGates lv;
    Lifetimes expire;
    Hosts hosts;
    Endpoints url;
    RelayKeys Relaynet;
    PerOs<AnalyticsKeys> gameanalytics;
    Ads ads;
    /// None when the settings give it as null: the game then announces no install.
    std::optional<Facebook> facebook = Facebook{};
    /// The store ids of the app in which coffee gifts are redeemed.
    PerOs<std::string> varmuApp{.android = "com.example.varmu", .ios = "000000003"};
    std::vector<NamedSound> preloadSound;
    std::vector<std::string> preloadScene;

    /// The token that the stand-in hosts accept from the simulator.
    std::string simulatorAccessToken() const { return facebook ? facebook->simulatorAccessToken : ""; }

    FrameworkSettings forFramework() const {
        return {.debug = debug, .speed = speed, .language = language, .syncSecret = syncSecret};
    }
};

inline constinit Service<Config> _APP;

/// Names the key and what it should have been, never its value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The defaults, then the edition's values, then the test servers', then whatever the settings name.
/// Throws `SettingsError` for a value of the wrong type.
Config buildConfig(const Json& settings);

/// Draws each secret that the settings lack from the system's entropy. True when they changed and need saving.
bool drawMissingSecrets(Json& settings);

} // namespace vemdrel
