// RIFF WAVE: the sample span lies inside the input and holds whole frames.
#include "toolkit/draw/resources.h"
#include "toolkit/draw/wave_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tk::TWaveInfo w = tk::ParseWave({data, size}, "FUZZ");
        const std::uint8_t* begin = w.Samples.data();
        if (w.BlockAlign <= 0 || w.Samples.size() % std::size_t(w.BlockAlign) != 0) std::abort();
        if (!w.Samples.empty() && (begin < data || begin + w.Samples.size() > data + size))
            std::abort();
    } catch (const tk::EResourceError&) {
    }
    return 0;
}
