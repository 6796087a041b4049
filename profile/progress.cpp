/*
 * Merges finished games into records held by name, and turns those records into text and back.
 * Recording checks names with StorableName, and so does the parser, which lets a name stand
 * unquoted at the end of its line, spaces included. The maps are sorted, so equal records format
 * to identical text and can be compared as strings. ParseProgress fills a fresh object and hands
 * it over only when each line was accepted.
 */
#include "profile/progress.h"

#include "profile/lines.h"
#include "profile/settings.h"

#include <algorithm>

namespace {

constexpr int kMaxTime = 999999999;
constexpr int kMaxWins = 999999999; // nine digits, as the reader takes them

// Cuts rest at the next single space. Three calls on "won 12 100 Hard - Level 3" leave "Hard -
// Level 3" as the name. Two spaces in a row give an empty field, which ParseCount refuses.
std::string_view NextField(std::string_view& rest) {
    const std::size_t sp = rest.find(' ');
    const std::string_view field = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
    return field;
}

} // namespace

bool TProgress::Record(const std::string& name, bool won, int timeLeft, int percent) {
    if (!StorableName(name)) return false;
    // Keeps the figure readable on the next start: ParseCount takes neither a minus sign nor a
    // tenth digit.
    timeLeft = std::clamp(timeLeft, 0, kMaxTime);
    percent = std::clamp(percent, 0, 100);
    const auto it = levels_.find(name);
    TLevelProgress p = it == levels_.end() ? TLevelProgress{} : it->second;
    const TLevelProgress before = p;
    if (won) {
        p.Won = true;
        p.BestTime = std::max(p.BestTime, timeLeft);
    }
    p.BestPercent = std::max(p.BestPercent, percent);
    // A first game is stored even if it equals the defaults, such as a loss at 0 percent, so the
    // level still gets its line.
    if (it != levels_.end() && p == before) return false;
    levels_[name] = p;
    return true;
}

bool TProgress::Won(const std::string& name) const {
    const TLevelProgress* p = Find(name);
    return p && p->Won;
}

const TLevelProgress* TProgress::Find(const std::string& name) const {
    const auto it = levels_.find(name);
    return it == levels_.end() ? nullptr : &it->second;
}

bool TProgress::RecordRandom(const std::string& entry, bool won, int timeLeft) {
    if (!won || !StorableName(entry)) return false;
    timeLeft = std::clamp(timeLeft, 0, kMaxTime);
    // This creates the entry when it is new, so losses must have returned above: an entry with no
    // wins would be written as a line that ParseProgress refuses.
    TRandomProgress& p = random_[entry];
    const TRandomProgress before = p;
    // At the cap the sum is 1000000000, which still fits an int, and is cut back to 999999999;
    // then only a better time counts as a change.
    p.Wins = std::min(p.Wins + 1, kMaxWins);
    p.BestTime = std::max(p.BestTime, timeLeft);
    return p != before;
}

int TProgress::RandomWins(const std::string& entry) const {
    const TRandomProgress* p = FindRandom(entry);
    return p ? p->Wins : 0;
}

const TRandomProgress* TProgress::FindRandom(const std::string& entry) const {
    const auto it = random_.find(entry);
    return it == random_.end() ? nullptr : &it->second;
}

std::string FormatProgress(const TProgress& p) {
    std::string out = "# Tessivo progress, written by the game: won or lost, best time left,\n"
                      "# best percentage, level.\n";
    for (const auto& [name, lp] : p.Levels())
        out += std::string(lp.Won ? "won " : "lost ") + std::to_string(lp.BestTime) + " " +
               std::to_string(lp.BestPercent) + " " + name + "\n";
    if (!p.RandomLevels().empty())
        out += "# Generated levels: random, how many won, best time left, list entry.\n";
    for (const auto& [entry, rp] : p.RandomLevels())
        out += "random " + std::to_string(rp.Wins) + " " + std::to_string(rp.BestTime) + " " +
               entry + "\n";
    return out;
}

std::optional<TProgress> ParseProgress(std::string_view text) {
    TProgress p;
    const bool ok = profile_lines::ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        std::string_view rest = line;
        const std::string_view result = NextField(rest);
        if (result == "random") {
            TRandomProgress rp;
            if (!profile_lines::ParseCount(NextField(rest), rp.Wins) || rp.Wins == 0) return false;
            if (!profile_lines::ParseCount(NextField(rest), rp.BestTime)) return false;
            const std::string entry(rest);
            if (!StorableName(entry) || p.FindRandom(entry)) return false;
            p.PutRandom(entry, rp);
            return true;
        }
        TLevelProgress lp;
        if (result == "won")
            lp.Won = true;
        else if (result != "lost")
            return false;
        if (!profile_lines::ParseCount(NextField(rest), lp.BestTime)) return false;
        if (!profile_lines::ParseCount(NextField(rest), lp.BestPercent)) return false;
        // A loss never sets a time in Record, so "lost 0 57" may start a line but "lost 5 57"
        // marks the file as damaged.
        if (lp.BestPercent > 100 || (!lp.Won && lp.BestTime != 0)) return false;
        const std::string name(rest);
        if (!StorableName(name) || p.Find(name)) return false;
        p.Put(name, lp);
        return true;
    });
    if (!ok) return std::nullopt;
    return p;
}
