// The New Game dialog's line about the selected level's best result, from its progress.
#pragma once

#include "profile/progress.h"

#include <string>

// "Best: 1234 left, 100 %, original" for the best win, its clock, and ", hints" after a hint;
// an original unaided win comes first, then the other clocks, then helped wins. Empty for a
// level never won.
std::string LevelRecordLine(const TLevelProgress& p);
// The same for a list entry of generated levels: "Won 7, best 1234 left, original".
std::string RandomRecordLine(const TRandomProgress& p);
// Which mark the New Game list gives a level: a tick for an original unaided win, a ring for
// a win on another clock without help, a star for a win only after a hint; none otherwise.
enum class RecordMark { None, Original, OtherClock, Hinted };
RecordMark LevelRecordMark(const TLevelProgress& p);
RecordMark RandomRecordMark(const TRandomProgress& p);
