#include "audio.h"

#include <SDL.h>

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

// The clip as samples in the cues' format; empty when it cannot be read.
std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> wave) {
    SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), int(wave.size()));
    if (!rw) return {};
    SDL_AudioSpec clip{};
    WavBuffer buf;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &clip, &buf.data, &len)) return {};
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, clip.format, clip.channels, clip.freq, AUDIO_U8, 1,
                                        AudioCue::kRate);
    if (built < 0) return {};
    std::vector<std::uint8_t> out(std::size_t(len) * std::size_t(built > 0 ? cvt.len_mult : 1));
    std::memcpy(out.data(), buf.data, len);
    if (built > 0) {
        cvt.buf = out.data();
        cvt.len = int(len);
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        len = Uint32(cvt.len_cvt);
    }
    out.resize(len);
    return out;
}

} // namespace

AudioCue::~AudioCue() {
    Close();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioCue::Report(const char* what, const char* why) {
    if (reported_) return;
    reported_ = true;
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, what, why);
}

bool AudioCue::Open() {
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Report("no sound", SDL_GetError());
            return false;
        }
        subsystem_ = true;
    }
    if (!quietEvent_) {
        quietEvent_ = SDL_RegisterEvents(1);
        if (quietEvent_ == Uint32(-1)) {
            quietEvent_ = 0;
            Report("no sound", "no event type left");
            return false;
        }
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_U8;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.userdata = this;
    want.callback = [](void* self, Uint8* out, int len) {
        static_cast<AudioCue*>(self)->Fill(out, len);
    };
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts for the hardware, and the callback keeps the cues'
    // own samples and buffer size.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device) {
        Report("no sound", SDL_GetError());
        return false;
    }
    device_ = device;
    silence_ = got.silence;
    bufferSamples_ = got.samples;
    feed_ = CueFeed(kQuietSamples);
    ++opens_;
    reported_ = false; // the next loss of sound is news again
    return true;
}

void AudioCue::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_); // waits for the audio thread to end
    device_ = 0;
}

void AudioCue::Fill(std::uint8_t* out, int len) {
    // On the audio thread, with the device locked.
    if (!feed_.Fill(std::span<std::uint8_t>(out, std::size_t(len)), silence_)) return;
    SDL_Event e{};
    e.type = quietEvent_;
    e.user.code = opens_;
    SDL_PushEvent(&e);
}

void AudioCue::Play(std::span<const std::uint8_t> wave) {
    if (wave.empty()) return;
    std::vector<std::uint8_t> samples = Decode(wave);
    if (samples.empty()) return; // a broken clip stays silent; the next one may be fine
    if (device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        // Unplugged, and the removal event not taken yet.
        Close();
        Report("no sound", "the device went away");
        retry_.Failed(SDL_GetTicks64());
    }
    const bool fresh = !device_;
    if (fresh) {
        const std::uint64_t now = SDL_GetTicks64();
        if (!retry_.MayTry(now)) return;
        if (!Open()) {
            retry_.Failed(now);
            return;
        }
        retry_.Succeeded();
    }
    SDL_LockAudioDevice(device_);
    feed_.Start(samples);
    SDL_UnlockAudioDevice(device_);
    if (fresh) SDL_PauseAudioDevice(device_, 0);
    // samples now holds the cue that was cut, freed here rather than on the audio thread
}

bool AudioCue::Handle(const SDL_Event& e) {
    if (quietEvent_ && e.type == quietEvent_) {
        if (device_ && e.user.code == opens_) {
            SDL_LockAudioDevice(device_);
            const bool quiet = feed_.Quiet(); // a cue may have started since
            SDL_UnlockAudioDevice(device_);
            if (quiet) Close();
        }
        return true;
    }
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture) {
        if (device_ && e.adevice.which == device_) {
            Close();
            Report("no sound", "the device went away");
            retry_.Failed(SDL_GetTicks64());
        }
        return true;
    }
    return false;
}

AudioState AudioCue::State() {
    AudioState s;
    s.opens = opens_;
    s.bufferSamples = bufferSamples_;
    if (!device_) return s;
    s.open = true;
    SDL_LockAudioDevice(device_);
    s.clock = feed_.Clock();
    SDL_UnlockAudioDevice(device_);
    return s;
}

} // namespace tk::sdl
