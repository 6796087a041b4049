// The settings file rewritten the way a person who edits it would: only the values that
// change are touched.
#pragma once

#include "profile/settings.h"

#include <string>
#include <string_view>

// The file `onDisk` (as read: perhaps with a UTF-8 byte-order mark, "\r\n" line ends, tabs,
// comments, keys this version does not know) with every key of `s` set to its value: a line
// whose value already reads the same is kept as it is, any other line of that key takes the
// game's own form, and a key the file lacks is added at its end. Everything else, the mark and
// the line ends stay. Without a file, the game's own text.
std::string RewriteSettings(std::string_view onDisk, const TSettings& s);
