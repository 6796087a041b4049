// Where the game keeps its files: the settings under $XDG_CONFIG_HOME/tessivo, the progress
// under $XDG_STATE_HOME/tessivo, with the XDG defaults below $HOME.
#pragma once

#include <functional>
#include <string>

struct ProfilePaths {
    std::string ConfigDir; // empty: settings are neither read nor saved
    std::string StateDir;  // empty: progress is neither read nor saved
};

// Reads one environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// A relative or empty XDG_* value is ignored, as XDG asks; without an absolute HOME either,
// that folder is empty and nothing is saved there.
ProfilePaths ProfilePathsFrom(const EnvironmentLookup& env);
ProfilePaths ProfilePathsFromEnvironment();
