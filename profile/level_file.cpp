/*
 * Turns a made level into text a person can edit, reads such text back, and derives a file name
 * from a level's name. Writing and reading share one cell alphabet, so the two directions cannot
 * drift apart. The reader goes line by line through header entries and then the board, and yields
 * a level only when every part was present and well formed.
 */
#include "profile/level_file.h"

#include "profile/lines.h"
#include "profile/settings.h"

#include <array>

namespace {

// The position in this string is the cell value, so reordering it would change the meaning of
// level files already written.
constexpr std::string_view kCells = ".ABCDEFX"; // value 0 to 7

// A value above 7 becomes '?', which CellValue does not find and so refuses on reading.
char CellChar(uint16_t value) {
    return value < kCells.size() ? kCells[value] : '?';
}

std::optional<uint16_t> CellValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto at = kCells.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<uint16_t>(at);
}

// Splits on spaces into at most `count` numbers, all within 0..limit.
template <std::size_t N> bool ParseNumbers(std::string_view s, std::array<int, N>& out, int limit) {
    for (std::size_t i = 0; i < N; ++i) {
        s = profile_lines::Trim(s);
        // After the last number find gives npos; the minimum turns that into the remaining length,
        // which remove_prefix can take.
        const std::size_t end = std::min(s.find(' '), s.size());
        if (!profile_lines::ParseCount(s.substr(0, end), out[i]) || out[i] > limit) return false;
        s.remove_prefix(end);
    }
    // Text left over means too many numbers: "1 2 3 4 5" fails for four counts.
    return profile_lines::Trim(s).empty();
}

} // namespace

std::string FormatLevelFile(const TMadeLevel& level) {
    std::string out = "# A Tessivo level.\n";
    out += "name = " + level.Name + "\n";
    out += "stock =";
    for (int piece = 1; piece <= 4; ++piece)
        out += " " + std::to_string(level.Record.Stock(piece));
    out += "\ntime = " + std::to_string(level.Record.time) + "\nboard\n";
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            out += CellChar(level.Record.CellValue(c, r));
            out += c < 8 ? ' ' : '\n';
        }
    }
    return out;
}

std::optional<TMadeLevel> ParseLevelFile(std::string_view text) {
    // An editor's byte-order mark is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    TMadeLevel level;
    bool name = false, stock = false, time = false, inBoard = false;
    int rows = 0;
    std::string line;
    const bool ok = profile_lines::ForEachLine(text, [&](std::string_view raw) {
        // The views below point into this buffer, which the next line overwrites, so whatever is
        // kept must be copied out.
        line.assign(raw);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& c : line)
            if (c == '\t') c = ' ';
        // Tabs are already spaces here. The unsigned type keeps UTF-8 bytes from 0x80 up from
        // counting as negative and being refused.
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7F) return false;
        const std::string_view t = profile_lines::Trim(line);
        if (t.empty() || t.front() == '#') return true;
        if (inBoard && rows < 8) {
            int column = 0;
            for (char c : t) {
                if (c == ' ') continue;
                const auto value = CellValue(c);
                // Testing for column 8 before storing keeps a ninth cell from spilling into the
                // next row, or past grid[63] on the last.
                if (!value || column == 8) return false;
                level.Record.grid[rows * 8 + column++] = *value;
            }
            if (column != 8) return false;
            ++rows;
            return true;
        }
        if (inBoard) return false; // nothing after the board
        if (t == "board") {
            inBoard = true;
            return true;
        }
        const std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view key = profile_lines::Trim(t.substr(0, eq));
        const std::string_view value = profile_lines::Trim(t.substr(eq + 1));
        // The flags send a repeated key to the final else, where it is refused like an unknown
        // one; the order of keys is free.
        if (key == "name" && !name) {
            if (!StorableName(value)) return false;
            level.Name = std::string(value);
            name = true;
        } else if (key == "stock" && !stock) {
            std::array<int, 4> counts{};
            if (!ParseNumbers(value, counts, MadeStockLimit)) return false;
            for (int i = 0; i < 4; ++i)
                level.Record.stock[i] = static_cast<uint16_t>(counts[std::size_t(i)]);
            stock = true;
        } else if (key == "time" && !time) {
            std::array<int, 1> ticks{};
            // A level with no time would be lost at once, as OutOfMoves holds at 0.
            if (!ParseNumbers(value, ticks, MadeTimeLimit) || ticks[0] == 0) return false;
            level.Record.time = static_cast<uint16_t>(ticks[0]);
            time = true;
        } else {
            return false;
        }
        return true;
    });
    if (!ok || !name || !stock || !time || rows != 8) return std::nullopt;
    return level;
}

// Each run of other characters becomes one dash, and none leads: "My Level #2!" gives "my-level-2"
// before the suffix. Different names can therefore share a file name.
std::string LevelFileName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (keep)
            out += c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
        if (out.size() >= 48) break;
    }
    // A dash can end the name through trailing punctuation or the cut at 48 characters.
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    if (out.empty()) out = "level";
    return out + LevelFileSuffix;
}
