// The settings and progress files of one player: read at start, and at each save read again
// and merged with what this copy changed (profile/merge.h), so two copies of the game on one
// profile keep each other's records. Every problem is one line through `warn` (standard error
// in the game), and the game plays on with the defaults.
#pragma once

#include "profile/paths.h"
#include "profile/progress.h"
#include "profile/settings.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class TFileLock;

class TProfileStore {
  public:
    static constexpr const char* kSettingsName = "settings";
    static constexpr const char* kProgressName = "progress";
    // The most the reader takes; the writer never writes more, so what it writes is read.
    static constexpr std::size_t kSettingsLimit = 64 * 1024;
    static constexpr std::size_t kProgressLimit = 1024 * 1024;
    // How long a save waits for another copy's save to end before it gives up this once (a
    // save takes milliseconds; the play loop, and a quit signal, must not wait long on a copy
    // stopped while it held the lock).
    static constexpr std::chrono::milliseconds kLockWait{500};

    using Warn = std::function<void(const std::string& line)>;
    // Without `warn` the lines go to standard error, prefixed "tessivo: ".
    explicit TProfileStore(ProfilePaths paths, Warn warn = {},
                           std::chrono::milliseconds lockWait = kLockWait);

    // Reads both files, after removing what a killed save left. A damaged one gives the
    // defaults and is renamed aside; one that cannot be opened (no permission, no descriptors
    // left) gives the defaults, is left alone, and is not saved this run.
    void Load();
    // There is a place for settings and no settings file was there: the very first start.
    bool FirstStart() const { return firstStart_; }

    TSettings Settings;
    TProgress Progress;

    // Each writes what this copy changed since it last read or wrote the file over the file as
    // it is now, under the file's lock, and only if the text changes. SaveSettings writes the
    // settings in force when there is no settings file; SaveProgress takes in what other
    // copies saved meanwhile (Progress holds the merged record afterwards). A save that
    // fails is tried again by the next one.
    void SaveSettings();
    void SaveProgress();

    const ProfilePaths& Paths() const { return paths_; }

  private:
    struct File {
        std::string Dir, Name;
        std::size_t Limit = 0;
        bool MayWrite = true; // false once a file was left alone: it is never overwritten
        bool Warned = false;  // a failed save is told once until one succeeds
        std::string Path() const { return Dir + "/" + Name; }
        std::string LockPath() const { return Dir + "/." + Name + ".lock"; }
    };
    // Takes the readable text of a file and says whether it parses.
    using Take = std::function<bool(const std::string& text)>;

    void Sweep(const File& f);
    // At start: the text parsed by `take`; false for missing, damaged or unreadable.
    bool LoadFile(File& f, const Take& take, const char* what, bool& missing);
    // Under the lock, for a save: the file's raw text in `raw` (nullopt when missing, or
    // damaged and now put aside) and its parse through `take`; false when the save cannot go
    // on.
    bool ReadForSave(File& f, const Take& take, const char* what, std::optional<std::string>& raw);
    // Puts a damaged file aside with one line ending in what takes its place (`instead`);
    // false (and the file never written) if it cannot be.
    bool Damaged(File& f, const std::string& why, const char* instead);
    // The file's folder made and its lock taken; false (told once) when not.
    bool Lock(File& f, TFileLock& lock);
    bool Write(File& f, const std::optional<std::string>& raw, const std::string& text);
    void Failed(File& f, const std::string& why);

    ProfilePaths paths_;
    Warn warn_;
    std::chrono::milliseconds lockWait_;
    File settings_, progress_;
    // What this copy last read from each file or wrote to it (the merge's base).
    TSettings settingsBase_;
    TProgress progressBase_;
    bool firstStart_ = false;
};
