#include "profile/merge.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace {

constexpr std::int64_t kMostWins = 999999999; // nine digits, as the reader takes them

// Per name: unchanged here, the disk's; changed here, `merge(base, mine, disk)`, where a side
// that has no entry gives a default one.
template <class Entry, class Merge>
std::map<std::string, Entry> MergeEntries(const std::map<std::string, Entry>& base,
                                          const std::map<std::string, Entry>& mine,
                                          const std::map<std::string, Entry>& disk, Merge merge) {
    const auto find = [](const std::map<std::string, Entry>& m,
                         const std::string& name) -> const Entry* {
        const auto it = m.find(name);
        return it == m.end() ? nullptr : &it->second;
    };
    std::map<std::string, Entry> out;
    for (const auto& [name, d] : disk) {
        const Entry* m = find(mine, name);
        const Entry* b = find(base, name);
        const bool changed = m && (!b || !(*m == *b));
        out[name] = changed ? merge(b ? *b : Entry{}, *m, d) : d;
    }
    for (const auto& [name, m] : mine) {
        if (disk.count(name)) continue;
        const Entry* b = find(base, name);
        if (b && *b == m) continue; // removed on the disk since, and not played here
        out[name] = merge(b ? *b : Entry{}, m, Entry{});
    }
    return out;
}

template <class T>
void TakeChanged(TSettings& out, T TSettings::*key, const TSettings& base, const TSettings& mine,
                 const TSettings& disk) {
    out.*key = mine.*key == base.*key ? disk.*key : mine.*key;
}

TLevelBest MergeBest(const TLevelBest& mine, const TLevelBest& disk) {
    return {mine.Won || disk.Won, std::max(mine.BestTime, disk.BestTime)};
}

// Wins counted once whichever copy saves first: the disk's plus what this copy added.
int MergeWins(int base, int mine, int disk) {
    const std::int64_t added = std::max<std::int64_t>(0, std::int64_t(mine) - base);
    return int(std::clamp<std::int64_t>(disk + added, 0, kMostWins));
}

TRandomBest MergeRandomBest(const TRandomBest& base, const TRandomBest& mine,
                            const TRandomBest& disk) {
    return {MergeWins(base.Wins, mine.Wins, disk.Wins), std::max(mine.BestTime, disk.BestTime)};
}

} // namespace

TLevelProgress MergeLevel(const TLevelProgress& mine, const TLevelProgress& disk) {
    TLevelProgress out;
    out.Won = mine.Won || disk.Won;
    out.BestTime = std::max(mine.BestTime, disk.BestTime);
    out.BestPercent = std::max(mine.BestPercent, disk.BestPercent);
    out.Relaxed = MergeBest(mine.Relaxed, disk.Relaxed);
    out.Off = MergeBest(mine.Off, disk.Off);
    for (int c = 0; c < ClockModeCount; ++c)
        out.Hinted[c] = MergeBest(mine.Hinted[c], disk.Hinted[c]);
    return out;
}

TRandomProgress MergeRandom(const TRandomProgress& base, const TRandomProgress& mine,
                            const TRandomProgress& disk) {
    TRandomProgress out;
    out.Wins = MergeWins(base.Wins, mine.Wins, disk.Wins);
    out.BestTime = std::max(mine.BestTime, disk.BestTime);
    out.Relaxed = MergeRandomBest(base.Relaxed, mine.Relaxed, disk.Relaxed);
    out.Off = MergeRandomBest(base.Off, mine.Off, disk.Off);
    for (int c = 0; c < ClockModeCount; ++c)
        out.Hinted[c] = MergeRandomBest(base.Hinted[c], mine.Hinted[c], disk.Hinted[c]);
    // An entry is kept only for a win: one win of some kind at least.
    if (WinsOfAnyKind(out) == 0) out.Wins = 1;
    return out;
}

TProgress MergeProgress(const TProgress& base, const TProgress& mine, const TProgress& disk) {
    TProgress out;
    const auto levels = MergeEntries(base.Levels(), mine.Levels(), disk.Levels(),
                                     [](const TLevelProgress&, const TLevelProgress& m,
                                        const TLevelProgress& d) { return MergeLevel(m, d); });
    for (const auto& [name, p] : levels)
        out.Put(name, p);
    for (const auto& [entry, p] :
         MergeEntries(base.RandomLevels(), mine.RandomLevels(), disk.RandomLevels(), MergeRandom))
        out.PutRandom(entry, p);
    return out;
}

TSettings MergeSettings(const TSettings& base, const TSettings& mine, const TSettings& disk) {
    // From the disk, so a key without its line here is at least never written over it.
    TSettings out = disk;
    TakeChanged(out, &TSettings::SoundOn, base, mine, disk);
    TakeChanged(out, &TSettings::StoneSet, base, mine, disk);
    TakeChanged(out, &TSettings::Level, base, mine, disk);
    TakeChanged(out, &TSettings::Clock, base, mine, disk);
    return out;
}
