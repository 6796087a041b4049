// One audio device, opened when the first cue plays; each cue replaces whatever is still queued.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace tk::sdl {

class AudioCue {
  public:
    AudioCue() = default;
    ~AudioCue();
    AudioCue(const AudioCue&) = delete;
    AudioCue& operator=(const AudioCue&) = delete;

    // Never blocks on the sound and never throws; a clip that cannot play is silent. The first
    // failure to reach a device is reported once on stderr and not retried.
    void Play(std::span<const std::uint8_t> wave);

  private:
    bool Open(const SDL_AudioSpec& want);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool subsystem_ = false;
    bool failed_ = false;
};

} // namespace tk::sdl
