// Sounds on numbered channels, with loops, volumes and fades.
#pragma once

#include "engine/handle.hpp"
#include "engine/service.hpp"
#include "engine/signal.hpp"

#include <array>
#include <string>

namespace vemdrel {

class Mixer;
class Sound;

/// Keeps its channels by the engine's clock, so they behave the same with a device and without one.
class Audio {
public:
    /// Numbered from 1.
    static constexpr int kChannels = 32;

    struct Options {
        /// Repeats after the first time, or `kForever`. A sound looped for ever goes on from where it last stopped.
        int loops = 0;
        double fadein = 0;
    };

    /// With no audio device it is silent either way.
    explicit Audio(bool isSilent);
    ~Audio();

    /// A file of the resource directory, or null. Decoding goes on in the background; a sound played meanwhile starts
    /// when it is ready.
    [[nodiscard]] Ref<Sound> load(const std::string& path);
    void rewind(Sound& sound);

    std::optional<int> findFreeChannel(int first) const;
    /// Replaces what the channel was playing.
    void play(int channel, const Ref<Sound>& sound, Options options);
    void stop(int channel);
    /// On every channel that plays it.
    void stop(const Sound& sound);
    /// A channel keeps its volume from one sound to the next.
    void setVolume(int channel, double volume, double fadeMs = 0);
    /// Stops the channel at the end of the fade, whatever happens to its volume meanwhile.
    void fadeOut(int channel, double ms);

    /// The path of the channel's sound; empty while it is free.
    std::string playing(int channel) const;
    /// How loud the channel is now, fades included.
    double volume(int channel) const;

private:
    /// A value on its way to another.
    struct Ramp {
        double from = 1;
        double to = 1;
        double start = 0;
        double time = 0;

        double value() const;
        void moveTo(double target, double ms);
    };

    struct Channel {
        Ref<Sound> sound;
        int loops = 0;
        /// Absent until the sound has been decoded.
        std::optional<double> startTime;
        std::optional<double> stopTime;
        Ramp volume;
        Ramp envelope;

        bool hasEnded() const;
    };

    void update();
    void update(int channel);

    /// Null when silent.
    std::unique_ptr<Mixer> mixer;
    std::vector<Ref<Sound>> decoding;
    std::array<Channel, kChannels + 1> channels;
    Subscription frames, systemEvents;
};

inline constinit Service<Audio> audio;

} // namespace vemdrel
