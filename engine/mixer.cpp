/*
 * Plays sounds through SDL_mixer from a queue of closures. The public methods post orders, and one
 * worker thread runs them first in, first out, so a sound's decoding finishes before a later order
 * to play it. The worker owns `sounding` while it runs, and the callers' side owns `levels`.
 */
#include "engine/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace vemdrel {
namespace {

constexpr int kSampleRate = 44100;
/// Two channels of 16 bits.
constexpr std::size_t kFrameBytes = 4;

/// The same loop, beginning elsewhere: a chunk can only be played from its start.
Ref<Mix_Chunk> rotated(const Mix_Chunk& chunk, double ms) {
    // Whole frames, so that channels and bytes stay aligned: 500 ms is 22050 frames, or 88200
    // bytes.
    const auto offset = std::min<std::size_t>(std::lround(ms * kSampleRate / 1000) * kFrameBytes, chunk.alen);
    const auto bytes = std::make_shared<std::vector<Uint8>>(chunk.alen);
    std::rotate_copy(chunk.abuf, chunk.abuf + offset, chunk.abuf + chunk.alen, bytes->data());
    // The chunk only points at the bytes; the deleter's capture keeps them alive as long as the
    // chunk.
    return {Mix_QuickLoad_RAW(bytes->data(), chunk.alen), [bytes](Mix_Chunk* copy) { Mix_FreeChunk(copy); }};
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // The final 0 forbids the device to change the format, on which the byte arithmetic here
    // relies.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Audio::kChannels + 1);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : thread([this](const std::stop_token& stop) { work(stop); }) { levels.fill(MIX_MAX_VOLUME); }

Mixer::~Mixer() {
    // Orders not yet begun are dropped. Joining waits for the one in progress, after which
    // `sounding` can be touched from here.
    thread.request_stop();
    thread.join();
    orders.clear();
    Mix_HaltChannel(-1);
    sounding = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::decode(Ref<Sound> sound, std::string file) {
    post([sound = std::move(sound), file = std::move(file)] {
        sound->samples = {Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
        const bool isGood = sound->samples && sound->samples->alen >= kFrameBytes;
        // 176400 bytes are 44100 frames, or 1000 ms. Written before the atomic state, so whoever
        // sees `ready` sees the length too.
        if (isGood) sound->length = 1000.0 * sound->samples->alen / kFrameBytes / kSampleRate;
        sound->state = isGood ? Sound::State::ready : Sound::State::failed;
    });
}

void Mixer::play(int channel, const Ref<Sound>& sound, int loops, double fromMs) {
    post([=, this] {
        if (sound->state != Sound::State::ready) return;
        const auto samples = fromMs > 0 ? rotated(*sound->samples, fromMs) : sound->samples;
        Mix_PlayChannel(channel, samples.get(), loops);
        // Replaced only after the channel has switched, so the old samples outlive their playing.
        sounding[channel] = samples;
    });
}

void Mixer::stop(int channel) {
    post([channel, this] {
        Mix_HaltChannel(channel);
        sounding[channel] = nullptr;
    });
}

void Mixer::setVolume(int channel, double volume) {
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    // Compared after rounding: going from 0.5 to 0.501 stays at level 64 and posts nothing.
    if (std::exchange(levels[channel], level) != level) post([=] { Mix_Volume(channel, level); });
}

void Mixer::setPaused(bool isPaused) {
    post([isPaused] { isPaused ? Mix_Pause(-1) : Mix_Resume(-1); });
}

void Mixer::post(Action order) {
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(order));
    hasOrders.notify_one();
}

void Mixer::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        if (!hasOrders.wait(lock, stop, [this] { return !orders.empty(); })) break;
        const Action order = std::move(orders.front());
        orders.pop_front();
        // Released before the order runs, so that `post` does not wait for a file to decode.
        lock.unlock();
        order();
    }
    // SDL frees its error text only for threads that it started itself.
    SDL_TLSCleanup();
}

} // namespace vemdrel
