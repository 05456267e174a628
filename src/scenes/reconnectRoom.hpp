// Tells a player who was away too long that the match is forfeited, and leads on to its results.
#pragma once

#include "lib/kelvoEx.hpp"

namespace vemdrel {

class ReconnectRoom : public Scene {
public:
    /// Set before the change to this scene, they replace its texts for that visit.
    struct Params {
        std::optional<std::string> title, desc;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    Ref<Text> labelTitle, labelDesc;
};

} // namespace vemdrel
