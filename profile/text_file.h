// Small text files that never end up half written: read with a size limit, written through a
// temporary file, fsync and rename, and put aside rather than overwritten when damaged.
#pragma once

#include <cstddef>
#include <string>

enum class ReadStatus { Ok, Missing, Unusable };

struct ReadResult {
    ReadStatus Status = ReadStatus::Missing;
    std::string Text;
    std::string Why; // for Unusable: what is wrong, in a few words
};

// Follows a symbolic link, but only a regular file of 1 to `limit` bytes is read; a folder, a
// device, a pipe, an empty or a longer file, or a read error is Unusable.
ReadResult ReadTextFile(const std::string& path, std::size_t limit);

// Creates the folder and its missing parents with mode 0700.
bool MakeFolders(const std::string& dir, std::string& why);

// Replaces dir/name with text: a new file in the same folder, written, flushed to the disk,
// then renamed over the old one, so a crash leaves the old file or the new one.
bool WriteFileAtomically(const std::string& dir, const std::string& name, const std::string& text,
                         std::string& why);

// Renames path to the first free path.damaged-N (N from 1); its new name in `aside`.
bool PutAside(const std::string& path, std::string& aside, std::string& why);
