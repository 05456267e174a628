// What takes the place of the outside services on a desktop. None of it talks to anyone.
#pragma once

#include "platform/analytics.hpp"
#include "platform/desktop/localRelayClient.hpp"
#include "platform/desktop/standIns/standInAds.hpp"
#include "platform/desktop/standIns/standInGameNetwork.hpp"
#include "platform/desktop/standIns/standInSocialSdk.hpp"

namespace vemdrel {

/// Keeps what it was started with, and sends nothing anywhere.
class StandInAnalytics : public Analytics {
public:
    std::optional<Setup> setup;

    void initialize(const Setup& given) override { setup = given; }
};

/// While one lives, the services' names are bound. They answer on the engine's timers: clear those before it dies.
class StandIns {
public:
    StandInGameNetwork games;
    StandInAds ads;
    StandInAnalytics statistics;
    StandInSocialSdk social;
    LocalRelay relay;
    LocalRelayClient relayClient{relay};

private:
    Service<GameNetwork>::Binding gamesName{gameNetwork, games};
    Service<AdNetwork>::Binding adsName{adNetwork, ads};
    Service<Analytics>::Binding statisticsName{analytics, statistics};
    Service<SocialSdk>::Binding socialName{socialSdk, social};
    Service<Multiplayer>::Binding relayName{Relaynet, relayClient};
};

} // namespace vemdrel
