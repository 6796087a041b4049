// The levels a player made, one file each in $XDG_DATA_HOME/tessivo/levels/. Read once at
// start and again when the editor saves; a damaged file is put aside as the settings are, a
// file that merely cannot be opened is left alone. Names are unique: saving a level under a
// name that is there already replaces that level.
#pragma once

#include "profile/level_file.h"

#include <functional>
#include <string>
#include <vector>

class TMadeLevels {
  public:
    static constexpr std::size_t kFileLimit = 16 * 1024;
    using Warn = std::function<void(const std::string& line)>;

    // An empty folder keeps nothing: the list stays empty and saving fails.
    TMadeLevels(std::string dir, Warn warn);

    void Load();
    // Sorted by name.
    const std::vector<TMadeLevel>& Levels() const { return levels_; }
    const TMadeLevel* Find(const std::string& name) const;

    // Writes the level atomically and lists it; false with the reason when it cannot.
    bool Save(const TMadeLevel& level, std::string& why);

    const std::string& Dir() const { return dir_; }

  private:
    std::string dir_;
    Warn warn_;
    std::vector<TMadeLevel> levels_;
    std::vector<std::string> files_; // the file each level was read from, by index
};

// The folder below the profile's data folder (ProfilePaths::DataDir); empty for none.
std::string MadeLevelsFolder(const std::string& dataDir);
