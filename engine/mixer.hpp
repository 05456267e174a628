// The audio device behind `Audio`.
#pragma once

#include "engine/audio.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

struct Mix_Chunk;

namespace vemdrel {

class Sound {
public:
    enum class State { decoding, ready, failed };

    explicit Sound(std::string path) : path(std::move(path)) {}

    const std::string path;
    std::atomic<State> state = State::decoding;
    /// Milliseconds, to be read once it is ready. Without a device nothing is decoded and every sound lasts this long.
    double length = 1000;
    /// Where an endless loop was last stopped.
    double position = 0;

private:
    friend class Mixer;
    Ref<Mix_Chunk> samples;
};

/// Carries out its orders in turn on a thread of its own. SDL_mixer holds its lock for as long as it decodes a file,
/// so any call from the game's thread could stall a frame.
class Mixer {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void decode(Ref<Sound> sound, std::string file);
    /// Loops wrap round to `fromMs`, passing through the sound's start.
    void play(int channel, const Ref<Sound>& sound, int loops, double fromMs);
    void stop(int channel);
    void setVolume(int channel, double volume);
    void setPaused(bool isPaused);

private:
    Mixer();
    void post(Action order);
    void work(const std::stop_token& stop);

    /// The game's thread keeps these, to pass on changes only.
    std::array<int, Audio::kChannels + 1> levels;
    /// The mixer's thread keeps these alive while they sound.
    std::array<Ref<Mix_Chunk>, Audio::kChannels + 1> sounding;

    std::mutex mutex;
    std::condition_variable_any hasOrders;
    std::deque<Action> orders;
    std::jthread thread;
};

} // namespace vemdrel
