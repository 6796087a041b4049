/*
 * Walks the chunks of a RIFF file front to back and returns at the first sample data it meets. The
 * format chunk has to come before that, since its block align decides how much of the data is
 * kept. The samples are a view into the caller's bytes, which must outlive the result.
 */
#include "toolkit/draw/wave_file.h"

#include "toolkit/draw/byte_reader.h"

#include <algorithm>

namespace tk {

namespace {
bool Tag(const ByteReader& in, std::size_t at, const char* tag) {
    const auto b = in.Bytes(at, 4);
    return b[0] == tag[0] && b[1] == tag[1] && b[2] == tag[2] && b[3] == tag[3];
}
} // namespace

TWaveInfo ParseWave(std::span<const std::uint8_t> data, const std::string& name) {
    const ByteReader in(data, name);
    if (!in.Has(0, 12) || !Tag(in, 0, "RIFF") || !Tag(in, 8, "WAVE"))
        in.Fail("not a RIFF WAVE file");
    // Chunks are read up to the RIFF size, or the data's end if that is shorter: some
    // writers leave the RIFF size too large.
    const std::size_t riffEnd = std::min<std::size_t>(in.Size(), std::size_t(in.U32(4)) + 8);
    TWaveInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    // Fewer than eight bytes left cannot hold a chunk's tag and size, so they end the walk.
    while (at + 8 <= riffEnd) {
        const std::size_t size = in.U32(at + 4);
        const std::size_t body = at + 8;
        if (Tag(in, at, "fmt ")) {
            // A longer format chunk passes; only its first 16 bytes are read.
            if (size < 16) in.Fail("bad format chunk");
            if (in.U16(body) != 1) in.Fail("not PCM");
            info.Channels = in.U16(body + 2);
            info.SampleRate = int(in.U32(body + 4));
            const std::uint32_t byteRate = in.U32(body + 8);
            info.BlockAlign = in.U16(body + 12);
            info.BitsPerSample = in.U16(body + 14);
            if (info.Channels < 1 || info.Channels > 8) in.Fail("bad channel count");
            if (info.SampleRate < 1000 || info.SampleRate > 384000) in.Fail("bad sample rate");
            if (info.BitsPerSample != 8 && info.BitsPerSample != 16 && info.BitsPerSample != 24 &&
                info.BitsPerSample != 32)
                in.Fail("bad bits per sample");
            // For 16-bit stereo this must be 2 x 16 / 8 = 4.
            if (info.BlockAlign != info.Channels * info.BitsPerSample / 8)
                in.Fail("bad block align");
            if (byteRate != std::uint32_t(info.SampleRate) * std::uint32_t(info.BlockAlign))
                in.Fail("bad byte rate");
            haveFormat = true;
        } else if (Tag(in, at, "data")) {
            if (!haveFormat) in.Fail("sample data before the format");
            if (!in.Has(body, size)) in.Fail("truncated sample data");
            // A partial frame at the end is dropped: 10 bytes at a block align of 4 keep 8. The
            // format checks leave the block align at least 1, so the remainder is defined.
            const std::size_t whole = size - size % std::size_t(info.BlockAlign);
            info.Samples = data.subspan(body, whole);
            return info;
        }
        // The loop's bound covers only the chunk header, so the body is checked before it is
        // skipped.
        if (!in.Has(body, size)) in.Fail("truncated chunk");
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    in.Fail(haveFormat ? "no sample data" : "no format chunk");
}

} // namespace tk
