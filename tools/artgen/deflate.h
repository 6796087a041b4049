// A small deflate compressor (fixed Huffman codes, LZ77 over a 32 KiB window) for the PNG
// icons: their flat areas shrink well without pulling zlib into artgen, and the output depends
// on nothing but the input, so the committed files can be checked byte for byte.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// One complete zlib stream (header, one final fixed-code block, Adler-32) of `raw`.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& raw);

} // namespace artgen
