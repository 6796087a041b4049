#pragma once

#include <string_view>

// The code command's work; the exit status (2 for a level number out of range or a text that
// is not a code).
int CodeCommand(std::string_view arg);
