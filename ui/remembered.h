// What the windows remember between runs, through the profile store frmGame->Profile holds
// (none in most tests: then nothing is read or written and the game is the original).
#pragma once

#include <string>

class TProfileStore;

// At start-up, once the windows exist: sound, stone set, clock, the New Game selection and
// the marks of the won levels, as the store read them.
void ApplyRemembered(TProfileStore& store);
// The choices in force (after a dialog has applied or restored them) to the settings file.
void RememberSettings();
// The end of a level (won or lost, just decided) to the progress file and the list's marks,
// with the clock it ran on and whether a hint was asked; a generated level counts under its
// difficulty's entry when won.
void RememberLevelEnd();
// Marks every won level in the New Game list, and each random entry once one of its levels
// was won: a tick for the Original clock unaided, a ring for another clock, a star for a win
// only after a hint.
void MarkWonLevels();
// The New Game line about a list entry's best result; empty when never won or nothing is
// remembered.
std::string RecordLineOf(int entry);
