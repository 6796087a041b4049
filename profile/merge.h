// Two copies of the game on one profile: a save lays what this copy changed over the file as
// it is now, so neither copy's record is lost.
//
// Each merge takes three pictures of one file:
//   base  what this copy last read from the file or wrote to it,
//   mine  what this copy holds now (base plus its own games or choices since),
//   disk  what the file holds now (base plus whatever another copy, or a person, wrote since).
// Whatever this copy did not change (mine equal to base) is taken from the disk as it is, so
// another copy's wins and a person's edits stay; what it did change is laid over the disk by
// the rule of each field below. A new field needs its line in the rule of its record.
#pragma once

#include "profile/progress.h"
#include "profile/settings.h"

// One level this copy played since base, against the disk's record of it:
//   Won          won if either has it won
//   BestTime     the most time left of the two
//   BestPercent  the best percentage of the two
//   Relaxed, Off, Hinted[clock]  each kind of win as Won and BestTime are
TLevelProgress MergeLevel(const TLevelProgress& mine, const TLevelProgress& disk);

// One entry of generated levels this copy won since base, against the disk's:
//   Wins      the disk's wins plus the wins this copy added since base (mine - base), so a win
//             is counted once, whichever copy saves first
//   BestTime  the most time left of the two
//   Relaxed, Off, Hinted[clock]  each kind of win as Wins and BestTime are
TRandomProgress MergeRandom(const TRandomProgress& base, const TRandomProgress& mine,
                            const TRandomProgress& disk);

// Per level and per entry: unchanged here, the disk's (a line removed on the disk stays
// removed); changed here, merged as above (missing on the disk: as if never played there).
TProgress MergeProgress(const TProgress& base, const TProgress& mine, const TProgress& disk);

// Per key: a key this copy changed since base is written as this copy has it; every other key
// is the disk's, so two copies that changed different keys keep both changes.
TSettings MergeSettings(const TSettings& base, const TSettings& mine, const TSettings& disk);
