/*
 * Loads the two usual match pieces and starts the right one; the names in both functions have to
 * agree.
 */
#include "src/ui/matchMusic.hpp"

#include "lib/kelvoEx/sound.hpp"
#include "src/match/_GM.hpp"

namespace vemdrel {

void loadMatchMusic() {
    loadMusic("play", "sound/play.mp3");
    loadMusic("play_boss", "sound/play_boss.mp3");
}

void playMatchMusic() {
    playMusic(_GM->game->stage.music.value_or(_GM->isBossBattle() ? "play_boss" : "play"),
              {.volume = 0.6, .rewind = true, .fadein = 1000});
}

} // namespace vemdrel
