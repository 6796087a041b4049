#include "toolkit/host/audio/audio.h"

#include <SDL.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tk::sdl {

namespace {

std::atomic<bool> g_abandoned{false};

struct WavBuffer {
    Uint8* data = nullptr;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

// The clip as samples in the cues' format; empty when it cannot be read. Needs no device.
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

struct AudioCue::Shared {
    std::mutex m;
    std::condition_variable wake; // the device thread's
    std::condition_variable done; // the loop's, at the end
    // Under m:
    CueFeed feed{kQuietSamples};
    std::uint64_t cueAt = 0; // when the cue in the feed was asked for
    bool cueBegun = true;    // the callback has started it
    bool cueWaiting = false; // a cue the device thread has not looked at yet
    bool quietTold = false;  // the callback found a quiet second
    bool removed = false;    // SDL said the device went away
    bool quit = false;
    bool finished = false; // the device thread has closed everything and ended
    bool busy = false;     // the device thread is at work on a request
    SDL_AudioDeviceID device = 0;
    int opens = 0;
    int bufferSamples = 0;
    std::uint8_t silence = 0x80;
    // The device thread's own:
    RetryGate retry;
    bool subsystem = false;
    bool reported = false;

    void Report(const char* what, const char* why) {
        if (reported) return;
        reported = true;
        std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, what, why);
    }

    static void Callback(void* self, Uint8* out, int len) {
        // On SDL's audio thread, which holds the device lock: only a copy under m.
        auto* s = static_cast<Shared*>(self);
        std::lock_guard lock(s->m);
        const bool wasSounding = s->feed.Sounding();
        if (s->feed.Fill(std::span<std::uint8_t>(out, std::size_t(len)), s->silence)) {
            s->quietTold = true;
            s->wake.notify_one();
        }
        if (wasSounding) s->cueBegun = true;
    }

    // Runs with m unlocked: SDL may block here for as long as the device wants.
    SDL_AudioDeviceID OpenDevice(SDL_AudioSpec& got) {
        if (!subsystem) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Report("no sound", SDL_GetError());
                return 0;
            }
            subsystem = true;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_U8;
        want.channels = 1;
        want.samples = kBufferSamples;
        want.userdata = this;
        want.callback = Callback;
        // No changes allowed: SDL converts for the hardware, and the callback keeps the cues'
        // own samples and buffer size.
        const SDL_AudioDeviceID d = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
        if (!d) Report("no sound", SDL_GetError());
        return d;
    }

    void CloseDevice(std::unique_lock<std::mutex>& lock) {
        const SDL_AudioDeviceID d = device;
        if (!d) return;
        device = 0;
        lock.unlock();
        SDL_CloseAudioDevice(d); // waits for SDL's audio thread, which may be stuck in a write
        lock.lock();
    }

    void Lost(std::unique_lock<std::mutex>& lock) {
        CloseDevice(lock);
        Report("no sound", "the device went away");
        retry.Failed(SDL_GetTicks64());
    }

    void Run() {
        std::unique_lock lock(m);
        for (;;) {
            wake.wait(lock, [&] { return quit || cueWaiting || quietTold || removed; });
            if (quit) break;
            busy = true;
            if (removed) {
                removed = false;
                if (device) Lost(lock);
            }
            if (quietTold) {
                quietTold = false;
                if (device && feed.Quiet()) CloseDevice(lock); // a cue may have started since
            }
            if (cueWaiting) {
                cueWaiting = false;
                if (device) {
                    lock.unlock();
                    const bool stopped = SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
                    lock.lock();
                    // Unplugged, and the removal event not taken yet.
                    if (stopped) Lost(lock);
                }
                if (!device) Open(lock);
            }
            busy = false;
        }
        CloseDevice(lock);
        lock.unlock();
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        lock.lock();
        finished = true;
        done.notify_all();
    }

    void Open(std::unique_lock<std::mutex>& lock) {
        const std::uint64_t now = SDL_GetTicks64();
        if (!retry.MayTry(now)) return;
        lock.unlock();
        SDL_AudioSpec got{};
        const SDL_AudioDeviceID d = OpenDevice(got);
        lock.lock();
        if (!d) {
            retry.Failed(now);
            return;
        }
        retry.Succeeded();
        device = d;
        silence = got.silence;
        bufferSamples = got.samples;
        ++opens;
        reported = false; // the next loss of sound is news again
        feed.RestartClock();
        // A device slow to open: the cue it was opened for is too late to play.
        if (!cueBegun && SDL_GetTicks64() - cueAt > std::uint64_t(kStaleMs)) {
            std::vector<std::uint8_t> none;
            feed.Start(none);
            cueBegun = true;
        }
        if (quit) return;
        lock.unlock();
        SDL_PauseAudioDevice(d, 0);
        lock.lock();
    }
};

AudioCue::AudioCue() : s_(std::make_shared<Shared>()) {
    // The thread shares the state, so that a device thread that never comes back (a driver
    // stuck in the kernel) can be left to run on after this object is gone.
    // The quit signals are for the thread that runs the loop: blocked here, and so in SDL's
    // audio thread, which this one starts.
    sigset_t quitSignals, old;
    sigemptyset(&quitSignals);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&quitSignals, sig);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &old);
    // The thread holds a share of the state of its own, released as it ends.
    auto* share = new std::shared_ptr<Shared>(s_);
    worker_ = SDL_CreateThread(
        [](void* p) {
            std::unique_ptr<std::shared_ptr<Shared>> mine(static_cast<std::shared_ptr<Shared>*>(p));
            (*mine)->Run();
            return 0;
        },
        "TessivoSound", share);
    if (!worker_) {
        delete share;
        s_->Report("no sound", SDL_GetError());
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

AudioCue::~AudioCue() {
    if (!worker_) return;
    std::unique_lock lock(s_->m);
    s_->quit = true;
    s_->wake.notify_one();
    if (s_->done.wait_for(lock, std::chrono::milliseconds(kCloseWaitMs),
                          [&] { return s_->finished; })) {
        lock.unlock();
        SDL_WaitThread(worker_, nullptr);
        return;
    }
    lock.unlock();
    g_abandoned = true;
    std::fprintf(stderr, "%s: the sound device does not answer; not waiting for it\n",
                 program_invocation_short_name);
    SDL_DetachThread(worker_);
}

bool AudioCue::Abandoned() {
    return g_abandoned;
}

void AudioCue::Play(std::span<const std::uint8_t> wave) {
    if (wave.empty() || !worker_) return;
    std::vector<std::uint8_t> samples = Decode(wave);
    if (samples.empty()) return; // a broken clip stays silent; the next one may be fine
    {
        std::lock_guard lock(s_->m);
        s_->feed.Start(samples);
        s_->cueAt = SDL_GetTicks64();
        s_->cueBegun = false;
        s_->cueWaiting = true;
        s_->busy = true;
    }
    s_->wake.notify_one();
    // samples now holds the cue that was cut, freed here rather than on the audio thread
}

bool AudioCue::Handle(const SDL_Event& e) {
    if (e.type != SDL_AUDIODEVICEREMOVED || e.adevice.iscapture) return false;
    {
        std::lock_guard lock(s_->m);
        if (!s_->device || e.adevice.which != s_->device) return true;
        s_->removed = true;
        s_->busy = true;
    }
    s_->wake.notify_one();
    return true;
}

AudioState AudioCue::State() {
    std::lock_guard lock(s_->m);
    AudioState s;
    s.opens = s_->opens;
    s.bufferSamples = s_->bufferSamples;
    s.busy = s_->busy || s_->cueWaiting || s_->removed;
    if (!s_->device) return s;
    s.open = true;
    s.clock = s_->feed.Clock();
    return s;
}

} // namespace tk::sdl
