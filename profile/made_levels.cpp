/*
 * Keeps the player's levels in memory as two vectors that match by index: the level, and the name
 * of the file it came from. Load rebuilds both from the folder, passing each candidate through
 * reading, parsing and a check for a repeated name before sorting. Save picks a file name from
 * those lists and the disk, writes, then calls Load again, so what is listed is what was read
 * back. Pointers and references into the list therefore last only until the next Load or
 * successful Save.
 */
#include "profile/made_levels.h"

#include "profile/text_file.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

TMadeLevels::TMadeLevels(std::string dir, Warn warn)
    : dir_(std::move(dir)), warn_(std::move(warn)) {
    // An empty std::function throws when called, so a do-nothing one stands in and Load can warn
    // without testing it.
    if (!warn_) warn_ = [](const std::string&) {};
}

void TMadeLevels::Load() {
    // Cleared before the early returns, so a missing folder leaves an empty list and not the
    // previous one.
    levels_.clear();
    files_.clear();
    if (dir_.empty()) return;
    DIR* folder = ::opendir(dir_.c_str());
    if (!folder) return; // none made yet, or nowhere to look: nothing to list
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // Needs at least one character before the suffix; the dot test also passes over ".", ".."
        // and hidden files.
        if (name.size() > std::string_view(LevelFileSuffix).size() && name.front() != '.' &&
            name.ends_with(LevelFileSuffix))
            names.push_back(name);
    }
    ::closedir(folder);
    // readdir gives no fixed order, and the first file of a repeated name wins below. The order is
    // by bytes: "stairs-2.level" comes before "stairs.level", as '-' is less than '.'.
    std::sort(names.begin(), names.end());
    // Level and file name travel as a pair through the second sort, which keeps the two vectors in
    // step.
    std::vector<std::pair<TMadeLevel, std::string>> found;
    for (const std::string& file : names) {
        const std::string path = dir_ + "/" + file;
        const ReadResult r = ReadTextFile(path, kFileLimit);
        // Gone between the listing and the read, so there is nothing to warn about.
        if (r.Status == ReadStatus::Missing) continue;
        std::optional<TMadeLevel> level;
        if (r.Status == ReadStatus::Ok) level = ParseLevelFile(r.Text);
        if (!level) {
            std::string aside, why;
            const std::string what = r.Status == ReadStatus::Ok ? "not a level file" : r.Why;
            if (PutAside(path, aside, why))
                warn_(path + ": " + what + "; kept as " + aside);
            else
                warn_(path + ": " + what + "; left out (" + why + ")");
            continue;
        }
        // Two files of one name (a copy made by hand): the first by file name is listed.
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const auto& f) { return f.first.Name == level->Name; });
        if (known) {
            warn_(path + ": a level named \"" + level->Name + "\" is listed already");
            continue;
        }
        found.emplace_back(std::move(*level), file);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first.Name < b.first.Name; });
    for (auto& [level, file] : found) {
        levels_.push_back(std::move(level));
        files_.push_back(std::move(file));
    }
}

const TMadeLevel* TMadeLevels::Find(const std::string& name) const {
    for (const TMadeLevel& level : levels_)
        if (level.Name == name) return &level;
    return nullptr;
}

bool TMadeLevels::Save(const TMadeLevel& level, std::string& why) {
    if (dir_.empty()) {
        why = "no folder to keep levels in";
        return false;
    }
    // A trial run through the reader: a level it would refuse is turned down before anything on
    // disk is touched.
    if (!ParseLevelFile(FormatLevelFile(level))) {
        why = "the level cannot be written as it is";
        return false;
    }
    // A level of this name keeps its file; a new one gets a file name of its own.
    std::string file;
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].Name == level.Name) file = files_[i];
    if (file.empty()) {
        const std::string base = LevelFileName(level.Name);
        const std::string stem =
            base.substr(0, base.size() - std::string_view(LevelFileSuffix).size());
        // Tries "stairs.level", then "stairs-2.level", "stairs-3.level" and so on, until the name
        // is neither in files_ nor on the disk.
        file = base;
        for (int n = 2; std::find(files_.begin(), files_.end(), file) != files_.end() ||
                        [&] {
                            struct stat st {};
                            // Catches files that are not listed, such as one left out for its
                            // repeated name. lstat does not follow links, so a dangling link also
                            // counts as taken.
                            return ::lstat((dir_ + "/" + file).c_str(), &st) == 0;
                        }();
             ++n)
            file = stem + "-" + std::to_string(n) + LevelFileSuffix;
    }
    if (!MakeFolders(dir_, why) || !WriteFileAtomically(dir_, file, FormatLevelFile(level), why))
        return false;
    Load();
    return true;
}

std::string MadeLevelsFolder(const std::string& dataDir) {
    // Empty must stay empty, since Load and Save test for that; appending regardless would give
    // "/levels" at the root.
    return dataDir.empty() ? std::string() : dataDir + "/levels";
}
