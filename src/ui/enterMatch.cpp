/*
 * Sets up the match before asking for the `lookup` scene, which comes after it.
 */
#include "src/ui/enterMatch.hpp"

#include "lib/kelvoEx/sound.hpp"
#include "lib/storyboardEx.hpp"

namespace vemdrel {

void enterMatch(GameOptions options) {
    _GM->initGame(std::move(options));
    playSound("start");
    storyboard->gotoScene("lookup", SceneEffect::wait, 500);
}

} // namespace vemdrel
