// Sound effects, music and vibration, as far as the player's settings allow them.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"

#include <map>
#include <string>

namespace vemdrel {

class Sound;

struct PlayOptions {
    /// For effects; music takes channels 1 to 3 in turn.
    std::optional<int> channel;
    double volume = 1;
    /// Repeats after the first time: none for an effect and `kForever` for music unless given.
    std::optional<int> loops;
    /// Without it a piece of music goes on from where it last stopped.
    bool rewind = false;
    double fadein = 0;
};

struct Sounds {
    std::map<std::string, Ref<Sound>> cache;
    std::string activeMusicName;
    /// 0 before the first piece.
    int lastMusicChannel = 0;
};

inline constinit Service<Sounds> sounds;

/// Both keep the sound under `name`, which is also its path unless one is given. Null when there is no such file.
Ref<Sound> loadSound(const std::string& name, const std::string& path = {});
Ref<Sound> loadMusic(const std::string& name, const std::string& path = {});
void freeSound(const std::string& name);

/// The channel used, if it played.
std::optional<int> playSound(const std::string& name, const PlayOptions& options = {});
/// Fades the present piece out. Asking for the present piece does nothing.
void playMusic(const std::string& name, const PlayOptions& options = {});

/// The music runs on unheard, so that `startAllMusic` brings it back where it then is.
void stopAllMusic(bool fade = false, double ms = 1000);
void startAllMusic(bool fade = false, double ms = 1000);
std::string getActiveMusicName();
int getLastStreamChannel();

void vibrate();

} // namespace vemdrel
