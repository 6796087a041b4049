// A good file that merely cannot be opened is not damaged: it stays where and as it is, the
// game plays on with the defaults without saving it, and says why in one line.
#include "profile/store.h"

#include "tests/profile/child.h"
#include "tests/profile/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using profiletest::Child;
using profiletest::Slurp;
using profiletest::Spit;
using profiletest::TempDir;
namespace fs = std::filesystem;

const std::string kSettings = "sound = on\nstones = 2\nlevel = Easy - Level 3\n";
const std::string kProgress = "won 1234 100 Easy - Level 3\n";

struct Profile {
    ProfilePaths paths;
    std::string SettingsFile() const { return paths.ConfigDir + "/settings"; }
    std::string ProgressFile() const { return paths.StateDir + "/progress"; }
};

// In the child: the store reads both files and is asked to save changes to both. Everything
// wrong comes back as the report.
std::string LoadAndSave(const Profile& p, const char* because) {
    std::vector<std::string> lines;
    TProfileStore s(p.paths, [&](const std::string& l) { lines.push_back(l); });
    s.Load();
    std::string report;
    if (!(s.Settings == TSettings{})) report += "the settings are not the defaults; ";
    if (!s.Progress.Levels().empty()) report += "the progress is not empty; ";
    if (s.FirstStart()) report += "taken for a first start; ";
    if (lines.size() != 2) report += std::to_string(lines.size()) + " lines instead of 2; ";
    for (const std::string& l : lines)
        if (l.find("cannot read") == std::string::npos || l.find(because) == std::string::npos ||
            l.find("not saving") == std::string::npos)
            report += "line: " + l + "; ";
    s.Settings.SoundOn = false;
    s.SaveSettings();
    s.Progress.Record("Easy - Level 1", true, 5, 100);
    s.SaveProgress();
    if (lines.size() > 2) report += "more lines at the save: " + lines.back() + "; ";
    return report;
}

// In the child: every descriptor a low limit allows is taken, so the store gets none.
std::string TakeEveryDescriptor() {
    const rlimit few{64, 64};
    if (::setrlimit(RLIMIT_NOFILE, &few) != 0) return "setrlimit failed";
    while (::open("/dev/null", O_RDONLY) >= 0) {
    }
    return errno == EMFILE ? "" : "the descriptors did not run out";
}

void ExpectLeftAlone(const Profile& p) {
    EXPECT_EQ(Slurp(p.SettingsFile()), kSettings);
    EXPECT_EQ(Slurp(p.ProgressFile()), kProgress);
    for (const std::string& dir : {p.paths.ConfigDir, p.paths.StateDir})
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_TRUE(e.path().filename() == "settings" || e.path().filename() == "progress")
                << "something new: " << e.path();
}

// The player runs as a user that does not own the files (here: nobody, or, for a test not run
// as root, the files' owner without the right to read them).
TEST(OpenErrors, AFileOfAnotherUserIsLeftAlone) {
    TempDir home;
    Profile p{{home / "config/tessivo", home / "state/tessivo"}};
    Spit(p.SettingsFile(), kSettings);
    Spit(p.ProgressFile(), kProgress);
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid == 0)
            GTEST_SKIP() << "run as root and there is no unprivileged user nobody to become";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // The player's own folders, the files root's and private to it.
        for (const std::string& dir :
             {home.Path(), home / "config", p.paths.ConfigDir, home / "state", p.paths.StateDir})
            ASSERT_EQ(::chown(dir.c_str(), uid, gid), 0) << dir;
    }
    ASSERT_EQ(::chmod(p.SettingsFile().c_str(), uid == ::geteuid() ? 0 : 0600), 0);
    ASSERT_EQ(::chmod(p.ProgressFile().c_str(), uid == ::geteuid() ? 0 : 0600), 0);
    Child player([&] {
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                                ::setresuid(uid, uid, uid) != 0))
            return std::string("cannot become the player");
        if (::access(p.SettingsFile().c_str(), R_OK) == 0)
            return std::string("the player can read the file: nothing is tested");
        return LoadAndSave(p, "Permission denied");
    });
    EXPECT_EQ(player.Report(), "");
    ::chmod(p.SettingsFile().c_str(), 0600);
    ::chmod(p.ProgressFile().c_str(), 0600);
    ExpectLeftAlone(p);
}

TEST(OpenErrors, NoFileDescriptorsLeftLeavesTheFilesAlone) {
    TempDir home;
    Profile p{{home / "config/tessivo", home / "state/tessivo"}};
    Spit(p.SettingsFile(), kSettings);
    Spit(p.ProgressFile(), kProgress);
    Child game([&] {
        const std::string starved = TakeEveryDescriptor();
        return starved.empty() ? LoadAndSave(p, "Too many open files") : starved;
    });
    EXPECT_EQ(game.Report(), "");
    ExpectLeftAlone(p);
}

TEST(OpenErrors, AFileOpenedLaterIsReadAgainNextStart) {
    // Unreadable once is not a verdict: the next start with descriptors to spare reads it.
    TempDir home;
    Profile p{{home / "config/tessivo", home / "state/tessivo"}};
    Spit(p.SettingsFile(), kSettings);
    Spit(p.ProgressFile(), kProgress);
    Child starved([&] {
        const std::string why = TakeEveryDescriptor();
        return why.empty() ? LoadAndSave(p, "Too many open files") : why;
    });
    EXPECT_EQ(starved.Report(), "");
    TProfileStore s(p.paths, [](const std::string& l) { ADD_FAILURE() << l; });
    s.Load();
    EXPECT_EQ(s.Settings, (TSettings{true, 2, "Easy - Level 3"}));
    EXPECT_TRUE(s.Progress.Won("Easy - Level 3"));
}

} // namespace
