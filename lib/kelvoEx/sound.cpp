/*
 * Plays sound effects and music through the shared audio service and keeps loaded sounds in one
 * cache by name. Effects take the channel they are given or ask for a free one from 4 up, while
 * music rotates through the channels below. `sounds` remembers the present piece and its channel
 * between calls. With the music setting off, a piece still plays at volume 0, so turning it on
 * needs only a volume change.
 */
#include "lib/kelvoEx/sound.hpp"

#include "engine/audio.hpp"
#include "engine/timer.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/storage.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"

namespace vemdrel {
namespace {

/// Channels 1 to 3, so that one piece fades out while the next comes in.
constexpr int kMusicChannels = 3;

Ref<Sound> load(std::string_view kind, const std::string& name, const std::string& path) {
    // Effects and music share this cache, so a name that is already loaded returns its sound
    // whatever `kind` or `path` says.
    if (const auto cached = sounds->cache.find(name); cached != sounds->cache.end()) return cached->second;
    const std::string& file = path.empty() ? name : path;
    echo("load {} ...{}", kind, file);
    auto sound = audio->load(file);
    // A failed load is not remembered, so the next request tries the file again.
    if (sound) sounds->cache[name] = sound;
    return sound;
}

void setMusicVolume(double volume, double fadeMs) {
    for (int channel = 1; channel <= kMusicChannels; ++channel) audio->setVolume(channel, volume, fadeMs);
}

} // namespace

Ref<Sound> loadSound(const std::string& name, const std::string& path) { return load("sound", name, path); }

Ref<Sound> loadMusic(const std::string& name, const std::string& path) { return load("stream", name, path); }

void freeSound(const std::string& name) {
    if (sounds->cache.erase(name) > 0) echo("free sound ...{}", name);
}

std::optional<int> playSound(const std::string& name, const PlayOptions& options) {
    if (!_SYSTEM->sound || name.empty()) return {};
    const auto sound = loadSound(name);
    const auto channel = options.channel ? options.channel : audio->findFreeChannel(kMusicChannels + 1);
    if (!sound || !channel) return {};
    audio->setVolume(*channel, options.volume);
    audio->play(*channel, sound, {.loops = options.loops.value_or(0), .fadein = options.fadein});
    return channel;
}

void playMusic(const std::string& name, const PlayOptions& options) {
    if (name.empty() || name == sounds->activeMusicName) return;
    const auto music = loadMusic(name);
    // Set before the load is checked, so a piece that does not load still fades out the old one.
    sounds->activeMusicName = name;
    if (sounds->lastMusicChannel > 0) audio->fadeOut(sounds->lastMusicChannel, 1000);
    if (!music) return;

    // The piece may still be fading out on its earlier channel, so it is stopped before it starts
    // on another.
    audio->stop(*music);
    if (options.rewind) audio->rewind(*music);
    // Turns 0, 1, 2, 3 into 1, 2, 3, 1, so the new piece does not land on the channel just told to
    // fade out.
    const int channel = sounds->lastMusicChannel % kMusicChannels + 1;
    audio->setVolume(channel, _SYSTEM->music ? options.volume : 0);
    audio->play(channel, music, {.loops = options.loops.value_or(kForever), .fadein = options.fadein});
    sounds->lastMusicChannel = channel;
}

void stopAllMusic(bool fade, double ms) { setMusicVolume(0, fade ? ms : 0); }

void startAllMusic(bool fade, double ms) { setMusicVolume(_SYSTEM->music ? 1 : 0, fade ? ms : 0); }

std::string getActiveMusicName() { return sounds->activeMusicName; }

int getLastStreamChannel() { return sounds->lastMusicChannel; }

void vibrate() {
    if (!_SYSTEM->vibrate) return;
    phone->device.vibrate();
    echo("vibrate!");
}

} // namespace vemdrel
