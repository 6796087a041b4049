#include "audio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tk::sdl {

namespace {
struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};
} // namespace

AudioCue::~AudioCue() {
    if (device_)
        SDL_CloseAudioDevice(device_);
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioCue::Open(const SDL_AudioSpec& want) {
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "%s: no sound: %s\n", program_invocation_short_name, SDL_GetError());
            failed_ = true;
            return false;
        }
        subsystem_ = true;
    }
    SDL_AudioSpec asked = want;
    asked.callback = nullptr; // queued, not pulled
    asked.userdata = nullptr;
    if (asked.samples == 0)
        asked.samples = 1024;
    // No changes allowed: SDL converts to the hardware for us, so the queue takes the clip's
    // own bytes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &asked, &spec_, 0);
    if (!device_) {
        std::fprintf(stderr, "%s: no sound: %s\n", program_invocation_short_name, SDL_GetError());
        failed_ = true;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioCue::Play(std::span<const std::uint8_t> wave) {
    if (failed_ || wave.empty())
        return;
    SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), int(wave.size()));
    if (!rw)
        return;
    SDL_AudioSpec clip{};
    WavBuffer buf;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &clip, &buf.data, &len))
        return; // a broken clip stays silent; the next one may be fine
    if (!device_ && !Open(clip))
        return;

    const Uint8* bytes = buf.data;
    std::vector<Uint8> converted;
    if (clip.format != spec_.format || clip.channels != spec_.channels || clip.freq != spec_.freq) {
        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, clip.format, clip.channels, clip.freq,
                                            spec_.format, spec_.channels, spec_.freq);
        if (built < 0)
            return;
        if (built > 0) {
            converted.resize(std::size_t(len) * std::size_t(cvt.len_mult));
            std::memcpy(converted.data(), buf.data, len);
            cvt.buf = converted.data();
            cvt.len = int(len);
            if (SDL_ConvertAudio(&cvt) != 0)
                return;
            bytes = converted.data();
            len = Uint32(cvt.len_cvt);
        }
    }
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, bytes, len);
}

} // namespace tk::sdl
