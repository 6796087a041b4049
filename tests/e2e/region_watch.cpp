// Watches part of a window for a while and says how often it changed, reading the pixels
// straight from the X server every two milliseconds (a screenshot tool is far too slow to see
// each step of a held key).
//
//   region_watch WINDOW MS changes X Y W H    distinct pictures of the region after the first
//   region_watch WINDOW MS lit X Y W H DY N   N regions DY apart, one of them lit: how many steps
//                                             the lit one moved on, each to the next (modulo N)
//
// Prints "ready" once it has read the region the first time, then the count after MS ms.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Area {
    int x, y, w, h;
};

// Mean brightness of each region, or empty when the window cannot be read.
std::vector<double> Brightness(Display* d, Window win, const std::vector<Area>& regions,
                               std::uint64_t* hash) {
    std::vector<double> out;
    std::uint64_t h = 1469598103934665603ull;
    for (const Area& r : regions) {
        XImage* img = XGetImage(d, win, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
        if (!img) return {};
        double sum = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const unsigned long p = XGetPixel(img, x, y);
                sum += double((p >> 16) & 0xFF) + double((p >> 8) & 0xFF) + double(p & 0xFF);
                h = (h ^ p) * 1099511628211ull;
            }
        XDestroyImage(img);
        out.push_back(sum / (r.w * r.h));
    }
    if (hash) *hash = h;
    return out;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: region_watch WINDOW MS changes|lit X Y W H [DY N]\n");
        return 2;
    }
    const Window win = Window(std::strtoul(argv[1], nullptr, 0));
    const long ms = std::atol(argv[2]);
    const std::string mode = argv[3];
    const Area first{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                     std::atoi(argv[7])};
    std::vector<Area> regions{first};
    if (mode == "lit") {
        if (argc < 10) return 2;
        const int dy = std::atoi(argv[8]), n = std::atoi(argv[9]);
        for (int i = 1; i < n; ++i)
            regions.push_back({first.x, first.y + i * dy, first.w, first.h});
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "region_watch: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);

    std::uint64_t lastHash = 0;
    int lastLit = -1;
    long count = 0;
    bool ready = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        std::uint64_t hash = 0;
        const std::vector<double> b = Brightness(d, win, regions, &hash);
        if (!b.empty()) {
            if (mode == "changes") {
                if (ready && hash != lastHash) ++count;
                lastHash = hash;
            } else {
                // Lit: clearly brighter than every other. A picture caught between the two
                // rectangles of one step (both lit, or none) is skipped.
                int lit = -1;
                for (std::size_t i = 0; i < b.size(); ++i) {
                    bool brightest = true;
                    for (std::size_t j = 0; j < b.size(); ++j)
                        if (j != i && b[i] < b[j] + 20) brightest = false;
                    if (brightest) lit = int(i);
                }
                if (lit >= 0) {
                    if (lastLit >= 0) count += (lit - lastLit + int(b.size())) % int(b.size());
                    lastLit = lit;
                }
            }
            if (!ready) {
                ready = true;
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%ld\n", count);
    XCloseDisplay(d);
    return ready ? 0 : 1;
}
