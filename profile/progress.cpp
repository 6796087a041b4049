#include "profile/progress.h"

#include "profile/lines.h"
#include "profile/settings.h"

#include <algorithm>

namespace {

constexpr int kMaxTime = 999999999;

std::string_view NextField(std::string_view& rest) {
    const std::size_t sp = rest.find(' ');
    const std::string_view field = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
    return field;
}

} // namespace

bool TProgress::Record(const std::string& name, bool won, int timeLeft, int percent) {
    if (!StorableName(name)) return false;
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

std::string FormatProgress(const TProgress& p) {
    std::string out = "# Tessivo progress, written by the game: won or lost, best time left,\n"
                      "# best percentage, level.\n";
    for (const auto& [name, lp] : p.Levels())
        out += std::string(lp.Won ? "won " : "lost ") + std::to_string(lp.BestTime) + " " +
               std::to_string(lp.BestPercent) + " " + name + "\n";
    return out;
}

std::optional<TProgress> ParseProgress(std::string_view text) {
    TProgress p;
    const bool ok = profile_lines::ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        std::string_view rest = line;
        const std::string_view result = NextField(rest);
        TLevelProgress lp;
        if (result == "won")
            lp.Won = true;
        else if (result != "lost")
            return false;
        if (!profile_lines::ParseCount(NextField(rest), lp.BestTime)) return false;
        if (!profile_lines::ParseCount(NextField(rest), lp.BestPercent)) return false;
        if (lp.BestPercent > 100 || (!lp.Won && lp.BestTime != 0)) return false;
        const std::string name(rest);
        if (!StorableName(name) || p.Find(name)) return false;
        p.Put(name, lp);
        return true;
    });
    if (!ok) return std::nullopt;
    return p;
}
