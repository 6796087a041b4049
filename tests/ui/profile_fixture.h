// A private profile folder for tests that remember: the store on it, files read back, and
// the game's stderr lines collected.
#pragma once

#include "profile/store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace uitest {

// Makes a fresh temporary directory for one test and derives the settings, progress and data
// locations from it, so that every path handed to a store lies below root. Open builds a store on
// those paths and loads it, while its messages collect in lines. Read, Write and Inode work on the
// files directly, letting a test prepare or inspect them without going through a store.
// Destruction removes the whole tree.
class ProfileFolder {
  public:
    ProfileFolder() {
        std::string t =
            (std::filesystem::temp_directory_path() / "tessivo_ui_profile.XXXXXX").string();
        // mkdtemp replaces the six X characters inside t itself, so t holds the real directory
        // name only after this call.
        if (!::mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
        root = t;
        paths = {root + "/config/tessivo", root + "/state/tessivo", root + "/data/tessivo"};
    }
    ~ProfileFolder() {
        // With an error_code, remove_all reports failure without throwing, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // A copy would delete the same tree twice.
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    std::string SettingsFile() const { return paths.ConfigDir + "/settings"; }
    std::string ProgressFile() const { return paths.StateDir + "/progress"; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Gives 0 when stat fails, for instance on an absent file.
    static ino_t Inode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // A store on this folder, read, its lines kept in `lines`.
    std::unique_ptr<TProfileStore> Open() {
        // The callback captures this, so the folder must outlive the store.
        auto s = std::make_unique<TProfileStore>(
            paths, [this](const std::string& l) { lines.push_back(l); });
        s->Load();
        return s;
    }

    std::string root;
    ProfilePaths paths;
    std::vector<std::string> lines;
};

} // namespace uitest
