// Small text files that never end up half written: read with a size limit, written through a
// temporary file, fsync and rename, and put aside rather than overwritten when damaged.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Unusable: what is there is no file of ours (damaged: it may be put aside). Unreadable: it
// could not be opened or read for a reason that says nothing about what it holds (no
// permission, no descriptors left, an I/O error): it is left alone.
enum class ReadStatus { Ok, Missing, Unusable, Unreadable };

struct ReadResult {
    ReadStatus Status = ReadStatus::Missing;
    std::string Text;
    std::string Why; // for Unusable and Unreadable: what is wrong, in a few words
};

// Follows a symbolic link, but only a regular file of 1 to `limit` bytes is read; a folder, a
// device, a pipe, a socket, a link loop, an empty or a longer file is Unusable.
ReadResult ReadTextFile(const std::string& path, std::size_t limit);

// Creates the folder and its missing parents with mode 0700.
bool MakeFolders(const std::string& dir, std::string& why);

// Replaces dir/name with text: a new file in the same folder (".NAME.XXXXXX"), written,
// flushed to the disk, then renamed over the old one, so a crash leaves the old file or the
// new one, and at worst that temporary file.
bool WriteFileAtomically(const std::string& dir, const std::string& name, const std::string& text,
                         std::string& why);

// The temporary files of dir/name there are now (regular files named as WriteFileAtomically
// names them), by path: a writer's at work or a killed one's.
std::vector<std::string> LeftoverTemporaries(const std::string& dir, const std::string& name);
// Removes the temporary files a killed writer of dir/name left (regular files named as
// WriteFileAtomically names them). Only for a caller that holds the file's lock, which every
// writer holds from its temporary file's making to its rename: none of them is a live one's.
void RemoveLeftoverTemporaries(const std::string& dir, const std::string& name);

// Renames path to the first free path.damaged-N (N from 1); its new name in `aside`.
bool PutAside(const std::string& path, std::string& aside, std::string& why);
