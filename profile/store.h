// The settings and progress files of one player: read once at start, written only when what
// they hold has changed. Every problem is one line through `warn` (standard error in the
// game), and the game plays on with the defaults.
#pragma once

#include "profile/paths.h"
#include "profile/progress.h"
#include "profile/settings.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class TProfileStore {
  public:
    static constexpr const char* kSettingsName = "settings";
    static constexpr const char* kProgressName = "progress";
    static constexpr std::size_t kSettingsLimit = 64 * 1024;
    static constexpr std::size_t kProgressLimit = 1024 * 1024;

    using Warn = std::function<void(const std::string& line)>;
    // Without `warn` the lines go to standard error, prefixed "tessivo: ".
    explicit TProfileStore(ProfilePaths paths, Warn warn = {});

    // Reads both files. A damaged one gives the defaults and is renamed aside.
    void Load();
    // There is a place for settings and no settings file was there: the very first start.
    bool FirstStart() const { return firstStart_; }

    TSettings Settings;
    TProgress Progress;

    // Write the file if its contents would differ from what is on the disk.
    void SaveSettings();
    void SaveProgress();

    const ProfilePaths& Paths() const { return paths_; }

  private:
    struct File {
        std::string Dir, Name;
        std::optional<std::string> OnDisk; // what the file holds now, as far as we know
        bool MayWrite = true;              // false once a damaged file could not be put aside
        bool Warned = false;               // a failed write is told once per run
        std::string Path() const { return Dir + "/" + Name; }
    };
    // The text of a usable file, or nullopt (missing, or damaged and put aside).
    std::optional<std::string> Read(File& f, std::size_t limit, bool& missing);
    void Damaged(File& f, const std::string& why);
    void Save(File& f, const std::string& text);

    ProfilePaths paths_;
    Warn warn_;
    File settings_, progress_;
    bool firstStart_ = false;
};
