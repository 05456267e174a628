/*
 * Runs the channels by the engine's clock and passes the outcome to the mixer, if there is one.
 * `play` fills a channel; the update on each frame then marks its start once the sound is decoded,
 * sends on its loudness, and frees it through `stop` when its time is up. Loaded sounds wait in
 * `decoding` until they are ready or have failed, so a failed decoding is announced on a later
 * frame.
 */
#include "engine/audio.hpp"

#include "engine/engine.hpp"
#include "engine/mixer.hpp"

#include <filesystem>

namespace vemdrel {
namespace {

/// The device runs behind the engine's clock. A channel stays taken this much longer, so that no tail is cut off.
constexpr double kLatencyMs = 100;

} // namespace

// 200 ms into a 500 ms ramp from 0 to 1 gives 0.4. A time of 0 jumps to the target and avoids a
// division by zero.
double Audio::Ramp::value() const {
    return time > 0 ? std::lerp(from, to, std::min((engine->now() - start) / time, 1.0)) : to;
}

// The new ramp is built from the old one before it is overwritten, so a fade starts at the present
// value without a jump.
void Audio::Ramp::moveTo(double target, double ms) { *this = {value(), target, engine->now(), ms}; }

bool Audio::Channel::hasEnded() const {
    if (sound->state == Sound::State::failed || (stopTime && engine->now() >= *stopTime)) return true;
    // `loops` counts repeats: 2 with a sound of 2000 ms ends after 6100 ms.
    return startTime && loops != kForever && engine->now() >= *startTime + sound->length * (loops + 1) + kLatencyMs;
}

Audio::Audio(bool isSilent)
    : mixer(isSilent ? nullptr : Mixer::open()), frames(engine->enterFrame.subscribe([this] { update(); })),
      systemEvents(engine->system.subscribe([this](SystemEvent event) {
          // Exit is left out, as the comparison below would take it for a resume and unpause the
          // mixer.
          if (mixer && event != SystemEvent::applicationExit)
              mixer->setPaused(event == SystemEvent::applicationSuspend);
      })) {}

Audio::~Audio() = default;

Ref<Sound> Audio::load(const std::string& path) {
    const std::string file = engine->resourceDirectory + "/" + path;
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) {
        engine->resourceMissing.emit(path);
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(path);
    if (mixer)
        mixer->decode(decoding.emplace_back(sound), file);
    else
        sound->state = Sound::State::ready;
    return sound;
}

void Audio::rewind(Sound& sound) { sound.position = 0; }

std::optional<int> Audio::findFreeChannel(int first) const {
    for (int channel = first; channel <= kChannels; ++channel)
        if (!channels.at(channel).sound) return channel;
    return {};
}

void Audio::play(int channel, const Ref<Sound>& sound, Options options) {
    // Comes first, because stopping an endless loop stores its position, which the last line reads
    // if the same sound is played again.
    stop(channel);
    Channel& state = channels.at(channel);
    state.sound = sound;
    state.loops = options.loops;
    state.envelope = {.from = 0, .to = 1, .start = engine->now(), .time = options.fadein};
    update(channel);
    if (mixer) mixer->play(channel, sound, options.loops, options.loops == kForever ? sound->position : 0);
}

void Audio::stop(int channel) {
    Channel& state = channels.at(channel);
    if (!state.sound) return;
    // From 2500 in a sound of 3000 ms, another 1200 ms of play leaves the position at 700.
    if (Sound& sound = *state.sound; state.loops == kForever && state.startTime)
        sound.position = std::fmod(sound.position + engine->now() - *state.startTime, sound.length);
    state = {.volume = state.volume};
    if (mixer) mixer->stop(channel);
}

void Audio::stop(const Sound& sound) {
    for (int channel = 1; channel <= kChannels; ++channel)
        if (channels[channel].sound.get() == &sound) stop(channel);
}

void Audio::setVolume(int channel, double volume, double fadeMs) {
    channels.at(channel).volume.moveTo(std::clamp(volume, 0.0, 1.0), fadeMs);
}

void Audio::fadeOut(int channel, double ms) {
    Channel& state = channels.at(channel);
    if (!state.sound || state.stopTime) return;
    state.envelope.moveTo(0, ms);
    state.stopTime = engine->now() + ms;
}

std::string Audio::playing(int channel) const {
    const auto& sound = channels.at(channel).sound;
    return sound ? sound->path : "";
}

double Audio::volume(int channel) const {
    const Channel& state = channels.at(channel);
    return state.volume.value() * state.envelope.value();
}

void Audio::update() {
    // The list is emptied first, so a listener may call `load` during the loop. The state is read
    // once, since background decoding may change it between the two tests.
    for (const auto& sound : std::exchange(decoding, {})) {
        const Sound::State state = sound->state;
        if (state == Sound::State::decoding) decoding.push_back(sound);
        if (state == Sound::State::failed) engine->resourceMissing.emit(sound->path);
    }
    for (int channel = 1; channel <= kChannels; ++channel)
        if (channels[channel].sound) update(channel);
}

void Audio::update(int channel) {
    Channel& state = channels[channel];
    if (!state.startTime && state.sound->state == Sound::State::ready) state.startTime = engine->now();
    if (state.hasEnded()) return stop(channel);
    if (mixer) mixer->setVolume(channel, volume(channel));
}

} // namespace vemdrel
