/*
 * Holds the rules for updating a player's record and for turning it into text and back. The
 * original kind of win sits in flat fields of a record and the other kinds in slots beside them;
 * OtherSlot is the one place that maps a kind to its slot, and recording, writing and reading go
 * through it. The writer spreads one record over several lines, and the reader gathers them again
 * by name, whatever their order. Recording clamps its values to what the reader accepts, so a
 * saved record can be read back.
 */
#include "profile/progress.h"

#include "profile/lines.h"
#include "profile/settings.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// The largest number ParseCount takes, nine digits; a longer one would make the whole file damaged
// on the next read.
constexpr int kMaxTime = 999999999;
constexpr int kMaxWins = 999999999; // nine digits, as the reader takes them

// Cuts at the first single space and moves rest past it: "7 1234 Random - Easy" gives "7" and
// leaves "1234 Random - Easy". With no space left it takes everything and rest becomes empty. Two
// spaces in a row give an empty field, which ParseCount refuses.
std::string_view NextField(std::string_view& rest) {
    const std::size_t sp = rest.find(' ');
    const std::string_view field = rest.substr(0, sp);
    rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
    return field;
}

// The record of a kind other than the original one, which the first fields hold.
template <class P> auto* OtherSlot(P& p, TWinKind kind) {
    // Tested first, because a hinted win on the Original clock also belongs here and not in the
    // flat fields.
    if (kind.Hinted) return &p.Hinted[int(kind.Clock)];
    if (kind.Clock == ClockMode::Relaxed) return &p.Relaxed;
    if (kind.Clock == ClockMode::Off) return &p.Off;
    // Null tells the caller to use the flat fields. The cast gives this return the same pointer
    // type as the others, which the deduced return type requires.
    return static_cast<decltype(&p.Relaxed)>(nullptr);
}

// Every kind but the original one, in the order the file lists them.
std::vector<TWinKind> OtherKinds() {
    // Unhinted kinds first, then hinted, each in clock order. Changing this order changes the
    // order of lines in the file.
    std::vector<TWinKind> kinds;
    for (bool hinted : {false, true})
        for (int c = 0; c < ClockModeCount; ++c) {
            const TWinKind k{static_cast<ClockMode>(c), hinted};
            if (!k.IsOriginal()) kinds.push_back(k);
        }
    return kinds;
}

// Gives the opening words of a line, such as "random-hinted relaxed"; the reader also uses them as
// its key for spotting repeats.
std::string KindWords(TWinKind kind, bool random) {
    return std::string(random ? "random-" : "") + (kind.Hinted ? "hinted " : "clock ") +
           std::string(ClockModeName(kind.Clock));
}

} // namespace

TLevelBest BestOf(const TLevelProgress& p, TWinKind kind) {
    // The slot is returned as it is; for the original kind the same shape is put together from the
    // flat fields.
    if (const TLevelBest* other = OtherSlot(p, kind)) return *other;
    return {p.Won, p.BestTime};
}

bool WonAny(const TLevelProgress& p) {
    if (p.Won) return true;
    for (TWinKind k : OtherKinds())
        if (BestOf(p, k).Won) return true;
    return false;
}

TRandomBest BestOf(const TRandomProgress& p, TWinKind kind) {
    if (const TRandomBest* other = OtherSlot(p, kind)) return *other;
    return {p.Wins, p.BestTime};
}

int WinsOfAnyKind(const TRandomProgress& p) {
    // Summed in a wider type: three counts at the limit make 2999999997, more than a 32-bit int
    // holds. The total is then capped like a single count.
    long long wins = p.Wins;
    for (TWinKind k : OtherKinds())
        wins += BestOf(p, k).Wins;
    return int(std::min<long long>(wins, kMaxWins));
}

bool TProgress::Record(const std::string& name, bool won, int timeLeft, int percent,
                       TWinKind kind) {
    if (!StorableName(name)) return false;
    timeLeft = std::clamp(timeLeft, 0, kMaxTime);
    percent = std::clamp(percent, 0, 100);
    const auto it = levels_.find(name);
    // Works on a copy, so the map gains no entry until the end and the old values are there to
    // compare.
    TLevelProgress p = it == levels_.end() ? TLevelProgress{} : it->second;
    const TLevelProgress before = p;
    // Time counts only for a win and only in the slot of its kind. With a best of 1200, a win at
    // 900 leaves 1200.
    if (won) {
        if (TLevelBest* other = OtherSlot(p, kind)) {
            other->Won = true;
            other->BestTime = std::max(other->BestTime, timeLeft);
        } else {
            p.Won = true;
            p.BestTime = std::max(p.BestTime, timeLeft);
        }
    }
    // Outside the win test: a loss can raise the percentage too, and all kinds share this one
    // figure.
    p.BestPercent = std::max(p.BestPercent, percent);
    // A first game is stored even when it leaves every field at its default, so a level lost at 0
    // percent still counts as played.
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

bool TProgress::RecordRandom(const std::string& entry, bool won, int timeLeft, TWinKind kind) {
    // Must come before random_[entry], which creates the entry: a loss would otherwise leave one
    // with no wins.
    if (!won || !StorableName(entry)) return false;
    timeLeft = std::clamp(timeLeft, 0, kMaxTime);
    TRandomProgress& p = random_[entry];
    const TRandomProgress before = p;
    // Aimed at the original fields first, then moved to the slot of another kind, so the counting
    // below is written once.
    int* wins = &p.Wins;
    int* best = &p.BestTime;
    if (TRandomBest* other = OtherSlot(p, kind)) {
        wins = &other->Wins;
        best = &other->BestTime;
    }
    *wins = std::min(*wins + 1, kMaxWins);
    *best = std::max(*best, timeLeft);
    // False only when the count is already at its limit and the time is no better.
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
    // Every level gets this line, even one won only in another way: it then reads "lost 0" with
    // its percentage, and the win follows on a line of its own.
    for (const auto& [name, lp] : p.Levels())
        out += std::string(lp.Won ? "won " : "lost ") + std::to_string(lp.BestTime) + " " +
               std::to_string(lp.BestPercent) + " " + name + "\n";
    // Gathered apart so that the heading is written only when lines follow it.
    std::string others;
    for (TWinKind k : OtherKinds())
        for (const auto& [name, lp] : p.Levels())
            if (const TLevelBest b = BestOf(lp, k); b.Won)
                others +=
                    KindWords(k, false) + " " + std::to_string(b.BestTime) + " " + name + "\n";
    if (!others.empty())
        out += "# Wins on another clock, or after a hint: the clock, best time left, level.\n" +
               others;
    std::string random;
    // The reader refuses a count of zero, so an entry won only in other ways has no plain "random"
    // line.
    for (const auto& [entry, rp] : p.RandomLevels())
        if (rp.Wins > 0)
            random += "random " + std::to_string(rp.Wins) + " " + std::to_string(rp.BestTime) +
                      " " + entry + "\n";
    for (TWinKind k : OtherKinds())
        for (const auto& [entry, rp] : p.RandomLevels())
            if (const TRandomBest b = BestOf(rp, k); b.Wins > 0)
                random += KindWords(k, true) + " " + std::to_string(b.Wins) + " " +
                          std::to_string(b.BestTime) + " " + entry + "\n";
    if (!random.empty())
        out += "# Generated levels: random, how many won, best time left, list entry.\n" + random;
    return out;
}

std::optional<TProgress> ParseProgress(std::string_view text) {
    TProgress p;
    // Each name once per kind of line; the kinds may come in any order.
    std::set<std::pair<std::string, std::string>> seen;
    // True the first time a name comes with this kind. The same level may have a "won" line and a
    // "clock relaxed" line, but not two of either.
    auto firstOfItsKind = [&seen](std::string_view kind, const std::string& name) {
        return seen.emplace(std::string(kind), name).second;
    };
    // Returning false from the callback stops the loop, and the whole text is refused with it.
    const bool ok = profile_lines::ForEachLine(text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return true;
        std::string_view rest = line;
        const std::string_view result = NextField(rest);
        if (result == "clock" || result == "hinted" || result == "random-clock" ||
            result == "random-hinted") {
            const std::string_view clockWord = NextField(rest);
            const auto clock = ParseClockMode(clockWord);
            if (!clock) return false;
            // The ending covers both "hinted" and "random-hinted"; the clock word has been checked
            // just above.
            const TWinKind kind{*clock, result.ends_with("hinted")};
            if (kind.IsOriginal()) return false; // the won and random lines hold that kind
            const bool random = result.starts_with("random");
            int wins = 1, best = 0;
            // Each NextField call uses up a field, so the order of these tests is the order in the
            // line. Only random lines have a count, and the short circuit leaves the field alone
            // for the others.
            if (random && (!profile_lines::ParseCount(NextField(rest), wins) || wins == 0))
                return false;
            if (!profile_lines::ParseCount(NextField(rest), best)) return false;
            // All that is left is the name, which may itself hold spaces.
            const std::string name(rest);
            if (!StorableName(name) || !firstOfItsKind(KindWords(kind, random), name)) return false;
            if (random) {
                TRandomProgress rp = p.FindRandom(name) ? *p.FindRandom(name) : TRandomProgress{};
                *OtherSlot(rp, kind) = {wins, best};
                p.PutRandom(name, rp);
            } else {
                // Starts from what earlier lines gave this level and fills one slot, so the lines
                // of one level add up. A level with only such a line is not won in the original
                // way and has 0 percent.
                TLevelProgress lp = p.Find(name) ? *p.Find(name) : TLevelProgress{};
                *OtherSlot(lp, kind) = {true, best};
                p.Put(name, lp);
            }
            return true;
        }
        if (result == "random") {
            int wins = 0, best = 0;
            if (!profile_lines::ParseCount(NextField(rest), wins) || wins == 0) return false;
            if (!profile_lines::ParseCount(NextField(rest), best)) return false;
            const std::string entry(rest);
            if (!StorableName(entry) || !firstOfItsKind("random", entry)) return false;
            // A "random-clock" or "random-hinted" line may have come first; its slot is kept.
            TRandomProgress rp = p.FindRandom(entry) ? *p.FindRandom(entry) : TRandomProgress{};
            rp.Wins = wins;
            rp.BestTime = best;
            p.PutRandom(entry, rp);
            return true;
        }
        bool won = false;
        int best = 0, percent = 0;
        if (result == "won")
            won = true;
        else if (result != "lost")
            return false;
        if (!profile_lines::ParseCount(NextField(rest), best)) return false;
        if (!profile_lines::ParseCount(NextField(rest), percent)) return false;
        // A lost line must have time 0, as BestTime belongs to an original win. No lower bound is
        // tested because ParseCount takes no sign.
        if (percent > 100 || (!won && best != 0)) return false;
        const std::string name(rest);
        if (!StorableName(name) || !firstOfItsKind("level", name)) return false;
        TLevelProgress lp = p.Find(name) ? *p.Find(name) : TLevelProgress{};
        // Sets the three fields this line holds and leaves the other kinds as they were read.
        lp.Won = won;
        lp.BestTime = best;
        lp.BestPercent = percent;
        p.Put(name, lp);
        return true;
    });
    // Records gathered before the bad line are dropped with it; a caller gets the whole file or
    // nothing.
    if (!ok) return std::nullopt;
    return p;
}
