/*
 * Turns a byte vector into a zlib stream in one pass. At each position ZlibCompress looks up
 * earlier places with the same three-byte hash and hands the longest match it finds to Match, or
 * the plain byte to Symbol; both write through one BitWriter, which packs bits into the output
 * vector. Positions enter the hash chains after they are coded, so candidates lie behind the
 * current one. The checksum follows once the last partial byte is flushed.
 */
#include "deflate.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace artgen {

namespace {

constexpr std::size_t kWindow = 32768, kMinMatch = 3, kMaxMatch = 258, kChainLimit = 128;
constexpr std::size_t kHashBits = 15, kHashSize = std::size_t(1) << kHashBits;

constexpr std::array<unsigned, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                  15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<unsigned, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<unsigned, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,
                                                17,   25,   33,   49,   65,   97,    129,   193,
                                                257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                                4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<unsigned, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Extra bits and header fields go least significant bit first.
    void Bits(unsigned value, unsigned count) {
        for (unsigned i = 0; i < count; ++i) Bit((value >> i) & 1u);
    }
    // Huffman codes go most significant bit first.
    void Code(unsigned code, unsigned length) {
        for (unsigned i = length; i-- > 0;) Bit((code >> i) & 1u);
    }
    // Pads a partial byte with zero bits; on a byte boundary it adds nothing.
    void Flush() {
        if (used_ > 0) out_.push_back(acc_);
        acc_ = 0;
        used_ = 0;
    }

  private:
    void Bit(unsigned b) {
        acc_ = std::uint8_t(acc_ | (b << used_));
        if (++used_ == 8) Flush();
    }
    std::vector<std::uint8_t>& out_;
    std::uint8_t acc_ = 0;
    unsigned used_ = 0;
};

// The fixed literal/length code of RFC 1951, section 3.2.6.
void Symbol(BitWriter& w, unsigned s) {
    if (s < 144) w.Code(0x30 + s, 8);
    else if (s < 256) w.Code(0x190 + (s - 144), 9);
    else if (s < 280) w.Code(s - 256, 7);
    else w.Code(0xC0 + (s - 280), 8);
}

// Needs a length of 3 to 258 and a distance of at least 1, or the downward searches would pass
// index 0. Length 20 finds base 19 at index 12, giving symbol 269 and two extra bits holding 1;
// distance 100 finds base 97 at index 13, giving five extra bits holding 3.
void Match(BitWriter& w, std::size_t length, std::size_t distance) {
    // Searching from the top lets 258 take its own entry, without extra bits, instead of 227 plus
    // 31.
    std::size_t li = kLengthBase.size() - 1;
    while (kLengthBase[li] > length) --li;
    Symbol(w, 257 + unsigned(li));
    w.Bits(unsigned(length - kLengthBase[li]), kLengthExtra[li]);
    std::size_t di = kDistBase.size() - 1;
    while (kDistBase[di] > distance) --di;
    w.Code(unsigned(di), 5);
    w.Bits(unsigned(distance - kDistBase[di]), kDistExtra[di]);
}

// Reads three bytes, so i + 2 must lie inside the data. The product wraps at 32 bits and its top
// 15 bits index head.
std::size_t Hash(const std::vector<std::uint8_t>& d, std::size_t i) {
    const std::uint32_t v = std::uint32_t(d[i]) | std::uint32_t(d[i + 1]) << 8 | std::uint32_t(d[i + 2]) << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
}

} // namespace

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01}; // 32 KiB window, the "fastest" level hint
    {
        BitWriter w(out);
        w.Bits(1, 1); // final block
        w.Bits(1, 2); // fixed codes
        constexpr std::size_t kNone = ~std::size_t(0);
        std::vector<std::size_t> head(kHashSize, kNone), prev(raw.size(), kNone);
        auto insert = [&](std::size_t i) {
            if (i + kMinMatch > raw.size()) return;
            const std::size_t h = Hash(raw, i);
            prev[i] = head[h];
            head[h] = i;
        };
        std::size_t i = 0;
        while (i < raw.size()) {
            std::size_t bestLen = 0, bestDist = 0;
            if (i + kMinMatch <= raw.size()) {
                const std::size_t limit = std::min(kMaxMatch, raw.size() - i);
                std::size_t cand = head[Hash(raw, i)];
                // Chains run from newest to oldest, so the first candidate beyond the window ends
                // the search.
                for (std::size_t tries = 0; cand != kNone && i - cand <= kWindow && tries < kChainLimit;
                     ++tries, cand = prev[cand]) {
                    // The comparison may run past i into the bytes being matched: in five equal
                    // bytes, the last four match at distance 1.
                    std::size_t n = 0;
                    while (n < limit && raw[cand + n] == raw[i + n]) ++n;
                    if (n > bestLen) {
                        bestLen = n;
                        bestDist = i - cand;
                        if (n == limit) break;
                    }
                }
            }
            if (bestLen >= kMinMatch) {
                Match(w, bestLen, bestDist);
                // Positions inside the match are indexed too, so later matches can start there.
                for (std::size_t k = 0; k < bestLen; ++k) insert(i + k);
                i += bestLen;
            } else {
                Symbol(w, raw[i]);
                insert(i);
                ++i;
            }
        }
        Symbol(w, 256); // end of block
        w.Flush();
    }
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        // Reducing both sums per byte keeps them below 65521, so they fit the two 16-bit halves;
        // empty input gives 1.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const std::uint32_t adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(adler >> shift));
    return out;
}

} // namespace artgen
