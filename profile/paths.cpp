/*
 * Works out the three profile folders from the environment, each on its own: an absolute XDG value
 * wins, then a default below HOME, then empty. The lookups are passed in, so the rules can run
 * without the real environment or disk.
 */
#include "profile/paths.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

bool Absolute(const char* p) {
    // Refuses null and the empty string as well as relative paths.
    return p && p[0] == '/';
}

std::string Folder(const EnvironmentLookup& env, const FolderCheck& isFolder, const char* xdg,
                   const char* belowHome) {
    if (const char* v = env(xdg); Absolute(v)) return std::string(v) + "/tessivo";
    if (const char* home = env("HOME"); Absolute(home) && isFolder(home)) {
        std::string h = home;
        // "/home/me//" becomes "/home/me"; a bare "/" becomes empty, giving "/.config/tessivo"
        // without a doubled slash.
        while (h.size() > 1 && h.back() == '/')
            h.pop_back();
        if (h == "/") h.clear();
        return h + belowHome + "/tessivo";
    }
    return {};
}

} // namespace

ProfilePaths ProfilePathsFrom(const EnvironmentLookup& env, const FolderCheck& isFolder) {
    return {Folder(env, isFolder, "XDG_CONFIG_HOME", "/.config"),
            Folder(env, isFolder, "XDG_STATE_HOME", "/.local/state"),
            Folder(env, isFolder, "XDG_DATA_HOME", "/.local/share")};
}

ProfilePaths ProfilePathsFromEnvironment() {
    return ProfilePathsFrom([](const char* name) { return std::getenv(name); },
                            [](const std::string& path) {
                                struct stat st {};
                                // stat follows links, so a HOME that links to a folder is
                                // accepted.
                                return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
                            });
}
