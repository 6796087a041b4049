// Finds a cue's own samples in what SDL's disk audio driver wrote: where the cue begins and how
// much of it follows unchanged, so a test can tell when a cue started and where it was cut.
//
// cue_locate RAW CUE.wav [FROM]: prints "at=OFFSET len=SAMPLES of=TOTAL" (offset -1 if absent).
#include "toolkit/draw/wave_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadAll(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: cue_locate RAW CUE.wav [FROM]\n");
        return 2;
    }
    const std::vector<std::uint8_t> raw = ReadAll(argv[1]);
    const std::vector<std::uint8_t> file = ReadAll(argv[2]);
    const std::size_t from = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 0;
    tk::TWaveInfo info;
    try {
        info = tk::ParseWave(file, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (info.Channels != 1 || info.BitsPerSample != 8) {
        std::fprintf(stderr, "%s: not 8-bit mono\n", argv[2]);
        return 2;
    }
    const auto cue = info.Samples;
    // The leading silence alone would match any quiet stretch; the head takes in the sound
    // after it, which places the cue to the sample.
    const std::size_t head = std::min<std::size_t>(cue.size(), 64);
    long long at = -1;
    std::size_t len = 0;
    if (raw.size() >= head && from <= raw.size() - head) {
        const auto hit = std::search(raw.begin() + std::ptrdiff_t(from), raw.end(), cue.begin(),
                                     cue.begin() + std::ptrdiff_t(head));
        if (hit != raw.end()) {
            at = hit - raw.begin();
            const auto rest = std::mismatch(cue.begin(), cue.end(), hit, raw.end());
            len = std::size_t(rest.first - cue.begin());
        }
    }
    std::printf("at=%lld len=%zu of=%zu\n", at, len, cue.size());
    return 0;
}
