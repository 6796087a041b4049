/*
 * Turns a level record into a short text code and back. The writer packs a kind, the fields and a
 * CRC into a bit string and cuts it into five-bit symbols; the parser undoes this in the same
 * order, so field widths and order must change on both sides together. A level equal to a built-in
 * one is stored as its number alone, any other in full. The parser finally encodes its result
 * again and accepts only the text the writer would have produced.
 */
#include "model/level_code.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// 32 symbols carry five bits each. I, L, O and U are left out; the parser reads the first three as
// 1, 1 and 0 and refuses U.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int GroupLength = 5;
constexpr unsigned KindBuiltIn = 1, KindFull = 2;
constexpr uint16_t HighestCell = 7; // a fixed block

// Collects fields with the highest bit first. A width of 0 writes nothing, and bits of the value
// above the width are dropped, so callers must pick a width that fits.
class BitWriter {
  public:
    void Put(unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            bits_.push_back(((value >> i) & 1u) != 0);
    }
    const std::vector<bool>& Bits() const { return bits_; }

  private:
    std::vector<bool> bits_;
};

class BitReader {
  public:
    explicit BitReader(const std::vector<bool>& bits) : bits_(bits) {}
    // False once the bits ran out; the value is then meaningless.
    bool Get(int bits, unsigned& value) {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            if (at_ >= bits_.size()) return false;
            value = (value << 1) | (bits_[at_++] ? 1u : 0u);
        }
        return true;
    }
    std::size_t At() const { return at_; }

  private:
    // Held by reference: the vector must outlive the reader.
    const std::vector<bool>& bits_;
    std::size_t at_ = 0;
};

// Bitwise CRC with polynomial 0x1021 and start value 0xFFFF, over the first count bits only. A
// last byte that is not full is filled with zero bits, so 8 + 3 bits are summed as two bytes.
uint16_t Crc16(const std::vector<bool>& bits, std::size_t count) {
    uint16_t crc = 0xFFFF;
    for (std::size_t start = 0; start < count; start += 8) {
        unsigned byte = 0;
        for (std::size_t i = start; i < start + 8; ++i)
            byte = (byte << 1) | (i < count && bits[i] ? 1u : 0u);
        crc ^= static_cast<uint16_t>(byte << 8);
        for (int k = 0; k < 8; ++k)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

// Gives 0 for 0, 3 for 5 and at most 16 for a 16-bit field, so a width always fits its own
// five-bit field.
int BitsFor(unsigned value) {
    return std::bit_width(value);
}

// The full form has three bits for a cell and no field for the reserved words, so a level that
// needs more cannot be written without loss.
bool Encodable(const LevelRecord& level) {
    for (uint16_t word : level.grid)
        if (word > HighestCell) return false;
    for (uint16_t word : level.reserved)
        if (word != 0) return false;
    return true;
}

void PutCells(BitWriter& out, const LevelRecord& level, bool packed) {
    for (uint16_t word : level.grid) {
        if (!packed) {
            out.Put(word, 3);
        } else if (word == 0) {
            out.Put(1, 1);
        } else {
            // Flag 0, then the cell less one: a 7 is written as 0 110. The reader adds the one
            // back.
            out.Put(0, 1);
            out.Put(word - 1u, 3);
        }
    }
}

std::string ToText(BitWriter& out) {
    // The checksum is computed before Put appends it, so it covers the payload alone.
    out.Put(Crc16(out.Bits(), out.Bits().size()), 16);
    const auto& bits = out.Bits();
    std::string text;
    int symbols = 0;
    for (std::size_t start = 0; start < bits.size(); start += 5) {
        unsigned symbol = 0;
        for (std::size_t i = start; i < start + 5; ++i)
            symbol = (symbol << 1) | (i < bits.size() && bits[i] ? 1u : 0u);
        if (symbols > 0 && symbols % GroupLength == 0) text += '-';
        text += Alphabet[symbol];
        ++symbols;
    }
    return text;
}

// The symbol's value, or -1 for a character that is not one.
int SymbolValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') return 1;
    if (c == 'O') return 0;
    const auto at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

// Compares whole records byte for byte, reserved words included, and returns the 1-based number of
// the first match, or 0 when there is none.
int BuiltInLevelOf(const LevelRecord& level) {
    const auto bytes = [](const LevelRecord& r) {
        return std::as_bytes(std::span<const LevelRecord, 1>(&r, 1));
    };
    for (int n = 1; n <= LevelCount; ++n) {
        const auto a = bytes(level), b = bytes(Level(n));
        if (std::equal(a.begin(), a.end(), b.begin())) return n;
    }
    return 0;
}

std::string LevelCode(const LevelRecord& level) {
    BitWriter out;
    if (const int n = BuiltInLevelOf(level); n != 0) {
        out.Put(KindBuiltIn, 3);
        // Levels count from 1 but the field from 0. With the CRC this makes 3 + 5 + 16 = 24 bits,
        // hence five symbols with one padding bit.
        out.Put(static_cast<unsigned>(n - 1), 5);
        return ToText(out);
    }
    if (!Encodable(level)) return {};
    out.Put(KindFull, 3);
    int stockBits = 0;
    for (uint16_t count : level.stock)
        stockBits = std::max(stockBits, BitsFor(count));
    // All stock counts share the width of the largest: 3, 0 and 9 would take four bits each. When
    // all are zero the width is 0 and no count bits follow.
    out.Put(static_cast<unsigned>(stockBits), 5);
    for (uint16_t count : level.stock)
        out.Put(count, stockBits);
    const int timeBits = BitsFor(level.time);
    out.Put(static_cast<unsigned>(timeBits), 5);
    out.Put(level.time, timeBits);
    int empty = 0;
    for (uint16_t word : level.grid)
        empty += word == 0 ? 1 : 0;
    // One flag bit a cell pays off once more than a third of the cells are empty.
    const bool packed = 64 + 3 * (64 - empty) < 3 * 64;
    out.Put(packed ? 1u : 0u, 1);
    PutCells(out, level, packed);
    return ToText(out);
}

std::optional<LevelRecord> ParseLevelCode(std::string_view text) {
    std::vector<bool> bits;
    std::string symbols;
    for (char c : text) {
        if (c == '-' || c == ' ' || c == '\t') continue;
        const int value = SymbolValue(c);
        if (value < 0) return std::nullopt;
        symbols += Alphabet[static_cast<std::size_t>(value)];
        for (int i = 4; i >= 0; --i)
            bits.push_back(((value >> i) & 1) != 0);
        // No code is longer than a few dozen symbols; a long paste is refused early.
        if (bits.size() > 512) return std::nullopt;
    }
    BitReader in(bits);
    unsigned kind = 0;
    if (!in.Get(3, kind)) return std::nullopt;
    LevelRecord level{};
    if (kind == KindBuiltIn) {
        unsigned n = 0;
        // Five bits can hold numbers beyond the last level; these are refused before the lookup.
        if (!in.Get(5, n) || n >= LevelCount) return std::nullopt;
        level = Level(static_cast<int>(n) + 1);
    } else if (kind == KindFull) {
        unsigned stockBits = 0, timeBits = 0, value = 0, packed = 0;
        if (!in.Get(5, stockBits) || stockBits > 16) return std::nullopt;
        for (uint16_t& count : level.stock) {
            if (!in.Get(static_cast<int>(stockBits), value)) return std::nullopt;
            count = static_cast<uint16_t>(value);
        }
        if (!in.Get(5, timeBits) || timeBits > 16) return std::nullopt;
        if (!in.Get(static_cast<int>(timeBits), value)) return std::nullopt;
        level.time = static_cast<uint16_t>(value);
        if (!in.Get(1, packed)) return std::nullopt;
        for (uint16_t& word : level.grid) {
            unsigned flag = 0;
            if (packed == 0) {
                if (!in.Get(3, value)) return std::nullopt;
            } else if (!in.Get(1, flag)) {
                return std::nullopt;
            } else if (flag == 1) {
                value = 0;
            } else if (!in.Get(3, value)) {
                return std::nullopt;
            } else {
                // Three bits of 111 become 8 here, a cell Encodable rejects; LevelCode then
                // returns an empty string and the final comparison fails.
                ++value;
            }
            word = static_cast<uint16_t>(value);
        }
    } else {
        return std::nullopt;
    }
    // Marks where the fields end, since the CRC covers only the bits before itself.
    const std::size_t payload = in.At();
    unsigned crc = 0;
    if (!in.Get(16, crc) || crc != Crc16(bits, payload)) return std::nullopt;
    // What follows is the last symbol's padding: fewer than five bits, all zero.
    if (bits.size() - in.At() >= 5) return std::nullopt;
    for (std::size_t i = in.At(); i < bits.size(); ++i)
        if (bits[i]) return std::nullopt;
    // One level, one code: a text that decodes but is not how the level is written (a full
    // code for a built-in level, wider fields than needed) is not a code.
    std::string canonical = LevelCode(level);
    std::erase(canonical, '-');
    if (canonical != symbols) return std::nullopt;
    return level;
}
