// Drives the SDL host from lines on stdin and prints its events as lines on stdout, so shell
// tests can check real windows, input, full screen and sound under Xvfb.
//
// Commands: create TITLE W H X Y | show ID 0|1 | move ID X Y | resize ID W H | pos ID |
// title ID TEXT | pattern ID | paint ID X Y W H RRGGBB | present ID X Y W H | caption ID X Y W H |
// ontop ID 0|1 | raise ID | icon ID | minimize | cursor | setcursor N | keyrepeat | screen |
// full W H | leave | play FILE | playat FILE SAMPLES | playnow FILE | sound | audiofile PATH |
// fatal TEXT | stall SECONDS | holdfifo PATH BYTES |
// destroy ID | quit
#include "toolkit/host/audio/audio.h"
#include "toolkit/host/sdl/sdl_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tk;

const char* TypeName(HostEventType t) {
    switch (t) {
    case HostEventType::None:
        return "None";
    case HostEventType::MouseMove:
        return "MouseMove";
    case HostEventType::MouseDown:
        return "MouseDown";
    case HostEventType::MouseUp:
        return "MouseUp";
    case HostEventType::MouseWheel:
        return "MouseWheel";
    case HostEventType::KeyDown:
        return "KeyDown";
    case HostEventType::KeyUp:
        return "KeyUp";
    case HostEventType::CloseRequest:
        return "CloseRequest";
    case HostEventType::FocusIn:
        return "FocusIn";
    case HostEventType::FocusOut:
        return "FocusOut";
    case HostEventType::Minimized:
        return "Minimized";
    case HostEventType::Restored:
        return "Restored";
    case HostEventType::Exposed:
        return "Exposed";
    case HostEventType::Quit:
        return "Quit";
    case HostEventType::MouseLeave:
        return "MouseLeave";
    case HostEventType::WindowLost:
        return "WindowLost";
    case HostEventType::WindowWithdrawn:
        return "WindowWithdrawn";
    case HostEventType::ScreenChanged:
        return "ScreenChanged";
    case HostEventType::TextInput:
        return "TextInput";
    case HostEventType::ScaleChanged:
        return "ScaleChanged";
    case HostEventType::CoverFocused:
        return "CoverFocused";
    case HostEventType::StackingChanged:
        return "StackingChanged";
    case HostEventType::WindowManagerLeft:
        return "WindowManagerLeft";
    case HostEventType::CoverChanged:
        return "CoverChanged";
    }
    return "?";
}

void Print(const HostEvent& e) {
    switch (e.type) {
    case HostEventType::MouseMove:
        std::printf("MouseMove win=%u x=%d y=%d shift=%u\n", e.window, e.x, e.y, e.shift);
        break;
    case HostEventType::MouseDown:
    case HostEventType::MouseUp:
        std::printf("%s win=%u x=%d y=%d button=%d shift=%u clicks=%d\n", TypeName(e.type),
                    e.window, e.x, e.y, int(e.button), e.shift, e.clicks);
        break;
    case HostEventType::MouseWheel:
        std::printf("MouseWheel win=%u x=%d y=%d wheel=%d\n", e.window, e.x, e.y, e.wheel);
        break;
    case HostEventType::KeyDown:
    case HostEventType::KeyUp:
        std::printf("%s win=%u key=%u shift=%u repeat=%d\n", TypeName(e.type), e.window, e.key,
                    e.shift, e.repeat ? 1 : 0);
        break;
    case HostEventType::TextInput:
        std::printf("TextInput win=%u text=%s\n", e.window, e.text);
        break;
    default:
        std::printf("%s win=%u\n", TypeName(e.type), e.window);
        break;
    }
}

// std::stoul throws on text that is empty or does not start with a hex number, which main turns
// into an error line. The mask keeps the low 24 bits, so 1FF8000 becomes FF8000.
TPixel ParseColor(const std::string& hex) {
    return TPixel(std::stoul(hex, nullptr, 16)) & 0xFFFFFFu;
}

// Four quadrants (red, green, blue, yellow) and a one-pixel black and white checker in the
// top-left 8 x 8, which shows whether enlarging keeps single pixels sharp.
void DrawPattern(TBitmap& b) {
    // The checker is tested first and wins over the red quadrant. At 32 x 32 the halves meet at
    // 16, so red is left with the part of its quadrant outside the first 8 x 8.
    const int w = b.Width(), h = b.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            TPixel p;
            if (x < 8 && y < 8)
                p = ((x + y) % 2 == 0) ? 0xFFFFFFu : 0x000000u;
            else if (y < h / 2)
                p = x < w / 2 ? 0xFF0000u : 0x00FF00u;
            else
                p = x < w / 2 ? 0x0000FFu : 0xFFFF00u;
            b.ScanLine(y)[x] = p;
        }
}

struct Probe {
    SdlHost host{320, 240}; // the game's window, so the display scale is the game's
    std::map<WindowId, std::unique_ptr<TBitmap>> buffers;
    std::map<WindowId, TRect> captions;
    bool running = true;
    std::vector<int> heldFifos; // kept open until the end

    // An unknown id makes at() throw, and main reports that as an error line instead of ending the
    // probe.
    TBitmap& Buffer(WindowId id) { return *buffers.at(id); }

    // Polls until the sound clock reaches the given count. It gives up at once if the device is
    // closed, and otherwise after 20000 sleeps of 500 microseconds, about 10 seconds. No events
    // are printed meanwhile, because the main loop is held up here.
    bool WaitForClock(std::uint64_t samples) {
        for (int i = 0; i < 20000; ++i) {
            const sdl::AudioState s = host.SoundState();
            if (!s.open) return false;
            if (s.clock >= samples) return true;
            usleep(500);
        }
        return false;
    }

    void Run(const std::string& line) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd.empty()) return;
        WindowId id = 0;
        if (cmd == "create") {
            WindowDesc d;
            in >> d.title >> d.width >> d.height >> d.left >> d.top;
            id = host.CreateWindow(d);
            buffers[id] = std::make_unique<TBitmap>(d.width, d.height);
            std::printf("window %u\n", id);
        } else if (cmd == "show") {
            int v = 1;
            in >> id >> v;
            host.ShowWindow(id, v != 0);
        } else if (cmd == "move") {
            int x = 0, y = 0;
            in >> id >> x >> y;
            host.MoveWindow(id, x, y);
        } else if (cmd == "resize") {
            int w = 0, h = 0;
            in >> id >> w >> h;
            host.ResizeWindow(id, w, h);
            Buffer(id).SetSize(w, h);
        } else if (cmd == "pos") {
            in >> id;
            const TPoint p = host.WindowPosition(id);
            std::printf("pos %u %d %d\n", id, p.X, p.Y);
        } else if (cmd == "title") {
            std::string t;
            in >> id >> t;
            host.SetWindowTitle(id, t);
        } else if (cmd == "pattern") {
            in >> id;
            TBitmap& b = Buffer(id);
            DrawPattern(b);
            const TRect all{0, 0, b.Width(), b.Height()};
            host.Present(id, b, std::span<const TRect>(&all, 1));
        } else if (cmd == "paint" || cmd == "present") {
            TRect r;
            int w = 0, h = 0;
            in >> id >> r.Left >> r.Top >> w >> h;
            r.Right = r.Left + w;
            r.Bottom = r.Top + h;
            TBitmap& b = Buffer(id);
            if (cmd == "paint") {
                std::string hex;
                in >> hex;
                const TPixel p = ParseColor(hex);
                for (int y = std::max(0, r.Top); y < std::min(r.Bottom, b.Height()); ++y)
                    for (int x = std::max(0, r.Left); x < std::min(r.Right, b.Width()); ++x)
                        b.ScanLine(y)[x] = p;
            } else {
                host.Present(id, b, std::span<const TRect>(&r, 1));
            }
        } else if (cmd == "caption") {
            TRect r;
            int w = 0, h = 0;
            in >> id >> r.Left >> r.Top >> w >> h;
            r.Right = r.Left + w;
            r.Bottom = r.Top + h;
            captions[id] = r;
            host.SetHitTest(id, [r](int x, int y) {
                std::printf("hit %d %d\n", x, y);
                return r.Contains(x, y) ? HostHit::Caption : HostHit::Client;
            });
        } else if (cmd == "ontop") {
            int v = 1;
            in >> id >> v;
            host.SetStayOnTop(id, v != 0);
        } else if (cmd == "raise") {
            in >> id;
            host.RaiseWindow(id);
        } else if (cmd == "icon") {
            in >> id;
            TBitmap icon(32, 32);
            DrawPattern(icon);
            host.SetWindowIcon(id, icon);
        } else if (cmd == "minimize") {
            host.MinimizeAll();
        } else if (cmd == "restore") { // what the toolkit asks for each window on Restored
            in >> id;
            host.RestoreWindow(id);
        } else if (cmd == "cursor") {
            TBitmap pic(16, 16);
            std::vector<std::uint8_t> clear(16 * 16, 0);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    pic.ScanLine(y)[x] = (x + y) % 2 ? 0xFF0000u : 0xFFFFFFu;
                    clear[std::size_t(y * 16 + x)] = x > y; // a triangle
                }
            std::printf("cursor %u\n", host.CreateCursor(pic, clear, 0, 0));
        } else if (cmd == "setcursor") {
            CursorId c = 0;
            in >> c;
            host.SetCursor(c);
        } else if (cmd == "keyrepeat") {
            const KeyRepeatTiming t = host.KeyRepeat();
            std::printf("keyrepeat enabled=%d delay=%d interval=%d shift=%d ctrl=%d alt=%d "
                        "enter=%d kp5=%d\n",
                        t.enabled ? 1 : 0, t.delayMs, t.intervalMs, host.RepeatsKey(16) ? 1 : 0,
                        host.RepeatsKey(17) ? 1 : 0, host.RepeatsKey(18) ? 1 : 0,
                        host.RepeatsKey(13) ? 1 : 0, host.RepeatsKey(101) ? 1 : 0);
        } else if (cmd == "screen") {
            const TPoint s = host.ScreenSize();
            std::printf("screen %d %d\n", s.X, s.Y);
        } else if (cmd == "full") {
            int w = 320, h = 240;
            in >> w >> h;
            std::printf("full %d\n", host.EnterFullScreen(w, h, 16) ? 1 : 0);
        } else if (cmd == "leave") {
            host.LeaveFullScreen();
        } else if (cmd == "playnow") {
            // Hands the cue over and answers at once, however the device is doing: the time
            // the event loop spent on it.
            std::string path;
            in >> path;
            std::ifstream f(path, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                            std::istreambuf_iterator<char>());
            const auto t0 = std::chrono::steady_clock::now();
            host.PlayWave(bytes);
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - t0);
            std::printf("cuenow us=%lld\n", (long long)us.count());
        } else if (cmd == "play" || cmd == "playat") {
            // playat waits until the device has taken SAMPLES samples since it opened, so a
            // cue can be started at a known point of the one sounding, however loaded the
            // machine is.
            std::string path;
            std::uint64_t at = 0;
            in >> path >> at;
            std::ifstream f(path, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                            std::istreambuf_iterator<char>());
            if (cmd == "playat" && !WaitForClock(at))
                std::printf("error the device never reached %llu samples\n",
                            (unsigned long long)at);
            const sdl::AudioState before = host.SoundState();
            const auto t0 = std::chrono::steady_clock::now();
            host.PlayWave(bytes);
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - t0);
            // The device is opened on a thread of its own: the answer waits for it (a few
            // seconds at most), so that opens and the buffer are those of this cue.
            sdl::AudioState after = host.SoundState();
            for (int i = 0; i < 10000 && after.busy; ++i) {
                usleep(500);
                after = host.SoundState();
            }
            // before=-1: the device was closed, so the cue is the first thing in a new file.
            std::printf("cue before=%lld opens=%d buffer=%d us=%lld t=%llu\n",
                        before.open ? (long long)before.clock : -1LL, after.opens,
                        after.bufferSamples, (long long)us.count(),
                        (unsigned long long)host.NowMs());
        } else if (cmd == "sound") {
            const sdl::AudioState s = host.SoundState();
            std::printf("sound open=%d clock=%llu opens=%d busy=%d\n", s.open ? 1 : 0,
                        (unsigned long long)s.clock, s.opens, s.busy ? 1 : 0);
        } else if (cmd == "audiofile") {
            // The disk driver reads it at each open: one file per device session.
            std::string path;
            in >> path;
            setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        } else if (cmd == "fatal") {
            std::string text;
            std::getline(in >> std::ws, text);
            host.ShowFatalError(text);
        } else if (cmd == "textinput") {
            in >> id;
            host.EnableTextInput(id != 0);
        } else if (cmd == "clipset") {
            std::string text;
            std::getline(in >> std::ws, text);
            host.SetClipboardText(text);
        } else if (cmd == "clipget") {
            std::printf("clip %s\n", host.ClipboardText().c_str());
        } else if (cmd == "destroy") {
            in >> id;
            host.DestroyWindow(id);
            buffers.erase(id);
        } else if (cmd == "holdfifo") {
            // A reader of the FIFO that never reads, its buffer cut to BYTES: a device
            // writing into it blocks once that much is written.
            std::string path;
            int bytes = 4096;
            in >> path >> bytes;
            const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 || fcntl(fd, F_SETPIPE_SZ, bytes) < 0) {
                std::printf("error cannot hold %s\n", path.c_str());
                return;
            }
            heldFifos.push_back(fd);
        } else if (cmd == "stall") {
            // The loop busy elsewhere for SECONDS, as if stuck in a call that never returns.
            int seconds = 0;
            in >> seconds;
            std::printf("stalling\n");
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::seconds(seconds)); // signals or not
        } else if (cmd == "quit") {
            running = false;
        } else {
            std::printf("unknown %s\n", cmd.c_str());
            return;
        }
        std::printf("ok %s\n", cmd.c_str());
    }
};

} // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::unique_ptr<Probe> probe;
    try {
        probe = std::make_unique<Probe>();
        // The window scale the test's pictures are made for: 1 unless it asks (0: the default).
        const char* scale = std::getenv("PROBE_SCALE");
        probe->host.SetWindowScale(scale && *scale ? std::atoi(scale) : 1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    std::string pending;
    bool inputOpen = true;
    while (probe->running) {
        if (inputOpen) {
            char buf[4096];
            ssize_t n;
            while ((n = read(0, buf, sizeof buf)) > 0)
                pending.append(buf, std::size_t(n));
            if (n == 0) inputOpen = false; // the test went away: finish what it sent, then stop
            for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                try {
                    probe->Run(line);
                } catch (const std::exception& e) {
                    std::printf("error %s\n", e.what());
                }
            }
            if (!inputOpen) {
                std::printf("eof\n");
                break;
            }
        }
        HostEvent ev;
        if (probe->host.WaitEvent(ev, 20)) {
            Print(ev);
            if (ev.type == HostEventType::Quit) probe->running = false;
        }
    }
    std::printf("bye\n");
    probe.reset();
    if (SdlHost::SoundLeftBehind()) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0); // as the game does
    }
    return 0;
}
