/*
 * Converts TSettings to "key = value" text and back. FormatSettings writes a line for every field,
 * defaults included. ParseSettings starts from a default TSettings and overwrites fields as keys
 * turn up, so a repeated key's last value wins and one bad line discards the whole result.
 */
#include "profile/settings.h"

#include "profile/lines.h"

using profile_lines::Trim;

bool StorableName(std::string_view name) {
    // The length counts bytes. Outer spaces are refused because ParseSettings trims values, so
    // such a name would read back changed.
    if (name.empty() || name.size() > 200 || name.front() == ' ' || name.back() == ' ')
        return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string FormatSettings(const TSettings& s) {
    std::string out = "# Tessivo settings, written by the game.\n";
    out += std::string("sound = ") + (s.SoundOn ? "on" : "off") + "\n";
    out += "stones = " + std::to_string(s.StoneSet) + "\n";
    out += "level = " + s.Level + "\n";
    out += "clock = " + std::string(ClockModeName(s.Clock)) + "\n";
    return out;
}

std::optional<TSettings> ParseSettings(std::string_view text) {
    TSettings s;
    bool sawKey = false;
    const bool ok = profile_lines::ForEachLine(text, [&](std::string_view line) {
        const std::string_view t = Trim(line);
        if (t.empty() || t.front() == '#') return true;
        // Splits at the first "=": "level = a=b" gives the value "a=b".
        const std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view key = Trim(t.substr(0, eq));
        const std::string_view value = Trim(t.substr(eq + 1));
        // Runs before the key is looked at, so unknown keys' lines must pass too.
        for (unsigned char c : t)
            if (c < 0x20 || c == 0x7F) return false;
        if (key == "sound") {
            if (value == "on")
                s.SoundOn = true;
            else if (value == "off")
                s.SoundOn = false;
            else
                return false;
        } else if (key == "stones") {
            if (value == "1" || value == "2")
                s.StoneSet = value[0] - '0';
            else
                return false;
        } else if (key == "level") {
            // Empty is what FormatSettings writes for no level, though StorableName refuses it.
            if (!value.empty() && !StorableName(value)) return false;
            s.Level = std::string(value);
        } else if (key == "clock") {
            const auto clock = ParseClockMode(value);
            if (!clock) return false;
            s.Clock = *clock;
        } else if (key.empty()) {
            return false;
        }
        // Unknown keys count too.
        sawKey = true;
        return true;
    });
    // A file of nothing but comments is no settings file the game wrote.
    if (!ok || !sawKey) return std::nullopt;
    return s;
}
