/*
 * Checks which settings and state folders follow from a given environment. ProfilePathsFrom gets
 * two callbacks, one that looks up a variable and one that says whether a folder is there, so the
 * table rows do not depend on the machine's own variables or folders. The two results are
 * independent: a row may expect a path for one and an empty string for the other.
 */
#include "profile/paths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// An empty expected path means that nothing is kept there. The description only shows up in
// failure messages, because the generated test names are just case0, case1 and so on.
struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    const char* config;
    const char* state;
};

class PathsTest : public ::testing::TestWithParam<Case> {};

TEST_P(PathsTest, FoldersFollowXdgAndHome) {
    const Case& c = GetParam();
    const ProfilePaths p = ProfilePathsFrom(
        [&](const char* name) -> const char* {
            // An unset variable gives null and an empty one gives "", so the rows can tell the two
            // apart. The pointer refers to the row's own map, which outlives the call.
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        },
        [](const std::string& path) { return path != "/home/gone"; });
    EXPECT_EQ(p.ConfigDir, c.config) << c.what;
    EXPECT_EQ(p.StateDir, c.state) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PathsTest,
    ::testing::Values(
        Case{"home only",
             {{"HOME", "/home/ann"}},
             "/home/ann/.config/tessivo",
             "/home/ann/.local/state/tessivo"},
        Case{"xdg set",
             {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s/t"}},
             "/c/tessivo",
             "/s/t/tessivo"},
        Case{"relative xdg is ignored",
             {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_STATE_HOME", "./st"}},
             "/home/ann/.config/tessivo",
             "/home/ann/.local/state/tessivo"},
        Case{"empty xdg is ignored",
             {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", ""}},
             "/home/ann/.config/tessivo",
             "/home/ann/.local/state/tessivo"},
        Case{"home with a trailing slash",
             {{"HOME", "/home/ann/"}},
             "/home/ann/.config/tessivo",
             "/home/ann/.local/state/tessivo"},
        Case{"home is the root", {{"HOME", "/"}}, "/.config/tessivo", "/.local/state/tessivo"},
        Case{"no home: nothing is saved", {}, "", ""},
        Case{"relative home: nothing is saved", {{"HOME", "home"}}, "", ""},
        Case{"no home but xdg", {{"XDG_STATE_HOME", "/s"}}, "", "/s/tessivo"},
        Case{"a home folder that is not there", {{"HOME", "/home/gone"}}, "", ""},
        Case{"a missing home, xdg for the state",
             {{"HOME", "/home/gone"}, {"XDG_STATE_HOME", "/s"}},
             "",
             "/s/tessivo"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

} // namespace
