#include "profile/settings_text.h"

#include "profile/lines.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using profile_lines::Trim;

struct KeyLine {
    std::string_view Key, Value;
};

// "key = value" as the reader splits it (blanks around either ignored); nullopt for a blank
// line, a comment or a line without "=".
std::optional<KeyLine> Split(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == '#') return std::nullopt;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Keys FormatSettings leaves out while they hold their default.
bool Optional(std::string_view key) {
    TSettings every;
    every.WindowScale = 1;
    const std::string all = FormatSettings(every), usual = FormatSettings(TSettings{});
    bool inAll = false, inUsual = false;
    const auto has = [&](const std::string& text, bool& found) {
        profile_lines::ForEachLine(text, [&](std::string_view line) {
            if (const auto kv = Split(line); kv && kv->Key == key) found = true;
            return true;
        });
    };
    has(all, inAll);
    has(usual, inUsual);
    return inAll && !inUsual;
}

} // namespace

std::string RewriteSettings(std::string_view onDisk, const TSettings& s) {
    const std::string own = FormatSettings(s);
    if (onDisk.empty()) return own;

    // The game's own line for every key, in its order; `seen` once the file has the key.
    struct Wanted {
        std::string_view Key, Value, Line;
        bool Seen = false;
    };
    std::vector<Wanted> wanted;
    profile_lines::ForEachLine(own, [&](std::string_view line) {
        if (const auto kv = Split(line)) wanted.push_back({kv->Key, kv->Value, line});
        return true;
    });
    // A key the file leaves out reads as its default: it needs a line only for another value.
    const std::string defaults = FormatSettings(TSettings{});
    const auto isDefault = [&](const Wanted& w) {
        bool same = false;
        profile_lines::ForEachLine(defaults, [&](std::string_view line) {
            if (const auto kv = Split(line); kv && kv->Key == w.Key) same = kv->Value == w.Value;
            return true;
        });
        return same;
    };

    std::string out;
    if (onDisk.substr(0, profile_lines::kByteOrderMark.size()) == profile_lines::kByteOrderMark) {
        out += profile_lines::kByteOrderMark;
        onDisk.remove_prefix(profile_lines::kByteOrderMark.size());
    }
    // New lines end as the file's first line does.
    const std::size_t firstEnd = onDisk.find('\n');
    const std::string_view eol =
        firstEnd != std::string_view::npos && firstEnd > 0 && onDisk[firstEnd - 1] == '\r' ? "\r\n"
                                                                                           : "\n";
    bool endsInNewline = true;
    bool lastCr = false; // an unended last line that has its carriage return already
    profile_lines::ForEachLine(onDisk, [&](std::string_view raw) {
        const bool last = raw.data() + raw.size() == onDisk.data() + onDisk.size();
        std::string_view line = raw;
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.remove_suffix(1);
        const std::optional<KeyLine> kv = Split(line);
        Wanted* w = nullptr;
        if (kv)
            for (Wanted& candidate : wanted)
                if (candidate.Key == kv->Key) w = &candidate;
        // A key the game knows but writes only away from its default (the window's scale):
        // set back to its default here, its line goes.
        if (kv && !w && Optional(kv->Key)) return true;
        if (w && profile_lines::Readable(kv->Value) != w->Value) {
            out += w->Line;
            if (cr) out += '\r';
        } else {
            out += raw;
        }
        if (w) w->Seen = true;
        endsInNewline = !last;
        lastCr = cr;
        if (!last) out += '\n';
        return true;
    });
    for (const Wanted& w : wanted) {
        if (w.Seen || isDefault(w)) continue;
        if (!endsInNewline) out += lastCr ? std::string_view("\n") : eol;
        out += w.Line;
        out += eol;
        endsInNewline = true;
    }
    return out;
}
