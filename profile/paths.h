// Where the game keeps its files: the settings under $XDG_CONFIG_HOME/tessivo, the progress
// under $XDG_STATE_HOME/tessivo, the levels a player made under $XDG_DATA_HOME/tessivo, with
// the XDG defaults below $HOME.
#pragma once

#include <functional>
#include <string>

struct ProfilePaths {
    std::string ConfigDir;    // empty: settings are neither read nor saved
    std::string StateDir;     // empty: progress is neither read nor saved
    std::string DataDir = {}; // empty: made levels are neither listed nor saved
};

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// Whether a path names an existing folder.
using FolderCheck = std::function<bool(const std::string& path)>;

// A relative or empty XDG_* value is ignored, as XDG asks (a missing XDG folder is made when
// something is saved); without an absolute HOME that is an existing folder either, that
// folder is empty and nothing is saved there: the game never makes a home folder.
ProfilePaths ProfilePathsFrom(const EnvironmentLookup& env, const FolderCheck& isFolder);
ProfilePaths ProfilePathsFromEnvironment();
