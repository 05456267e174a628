// Tells a player who was away too long that the match is forfeited, and leads on to its results.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class ReconnectRoom : public Scene {
public:
    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
};

} // namespace vemdrel
