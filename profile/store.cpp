#include "profile/store.h"

#include "profile/file_lock.h"
#include "profile/lines.h"
#include "profile/merge.h"
#include "profile/settings_text.h"
#include "profile/text_file.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// A reader that puts what `parse` makes of a text into `into`; false when it is no such file.
template <class T>
std::function<bool(const std::string&)> Into(T& into, std::optional<T> (*parse)(std::string_view)) {
    return [&into, parse](const std::string& text) {
        std::optional<T> v = parse(text);
        if (v) into = std::move(*v);
        return v.has_value();
    };
}

// What a damaged file is replaced by: at the start, the defaults; at a save (it was damaged
// since), what this copy holds.
constexpr const char* kDefaults = "using the defaults";
constexpr const char* kOwnRecord = "writing this copy's record in its place";

} // namespace

TProfileStore::TProfileStore(ProfilePaths paths, Warn warn, std::chrono::milliseconds lockWait)
    : paths_(std::move(paths)), warn_(std::move(warn)), lockWait_(lockWait) {
    if (!warn_)
        warn_ = [](const std::string& line) {
            std::fprintf(stderr, "tessivo: %s\n", line.c_str());
        };
    settings_ = {paths_.ConfigDir, kSettingsName, kSettingsLimit};
    progress_ = {paths_.StateDir, kProgressName, kProgressLimit};
}

bool TProfileStore::Damaged(File& f, const std::string& why, const char* instead) {
    std::string aside, failure;
    if (PutAside(f.Path(), aside, failure)) {
        warn_(f.Path() + ": " + why + "; kept as " + aside + ", " + instead);
        return true;
    }
    f.MayWrite = false; // never overwrite what could not be kept
    warn_(f.Path() + ": " + why + "; using the defaults and not saving (" + failure + ")");
    return false;
}

void TProfileStore::Sweep(const File& f) {
    // Looked for first, so a start with nothing to remove makes no lock file.
    if (f.Dir.empty() || LeftoverTemporaries(f.Dir, f.Name).empty()) return;
    // Only tried: a live copy holding the lock is saving, and its temporary file is its own.
    TFileLock lock;
    std::string why;
    if (lock.Take(f.LockPath(), std::chrono::milliseconds(0), why))
        RemoveLeftoverTemporaries(f.Dir, f.Name);
}

bool TProfileStore::LoadFile(File& f, const Take& take, const char* what, bool& missing) {
    missing = false;
    if (f.Dir.empty()) return false;
    const ReadResult r = ReadTextFile(f.Path(), f.Limit);
    switch (r.Status) {
    case ReadStatus::Missing:
        missing = true;
        return false;
    case ReadStatus::Unreadable:
        // Nothing is known about what it holds: it stays as it is, and so does the record.
        f.MayWrite = false;
        warn_("cannot read " + f.Path() + ": " + r.Why + "; using the defaults and not saving it");
        return false;
    case ReadStatus::Unusable:
        Damaged(f, r.Why, kDefaults);
        return false;
    case ReadStatus::Ok:
        break;
    }
    if (take(profile_lines::Readable(r.Text))) return true;
    Damaged(f, std::string("not a ") + what + " file", kDefaults);
    return false;
}

void TProfileStore::Load() {
    Settings = {};
    Progress = {};
    settings_.MayWrite = progress_.MayWrite = true;
    settings_.Warned = progress_.Warned = false;
    Sweep(settings_);
    Sweep(progress_);

    bool missing = false;
    LoadFile(settings_, Into(Settings, ParseSettings), "settings", missing);
    firstStart_ = !settings_.Dir.empty() && missing;
    LoadFile(progress_, Into(Progress, ParseProgress), "progress", missing);
    settingsBase_ = Settings;
    progressBase_ = Progress;
}

bool TProfileStore::ReadForSave(File& f, const Take& take, const char* what,
                                std::optional<std::string>& raw) {
    raw.reset();
    const ReadResult r = ReadTextFile(f.Path(), f.Limit);
    switch (r.Status) {
    case ReadStatus::Missing:
        return true;
    case ReadStatus::Unreadable:
        Failed(f, r.Why);
        return false;
    case ReadStatus::Unusable:
        return Damaged(f, r.Why, kOwnRecord);
    case ReadStatus::Ok:
        break;
    }
    if (!take(profile_lines::Readable(r.Text)))
        return Damaged(f, std::string("not a ") + what + " file", kOwnRecord);
    raw = r.Text;
    return true;
}

bool TProfileStore::Lock(File& f, TFileLock& lock) {
    std::string why;
    if (MakeFolders(f.Dir, why) && lock.Take(f.LockPath(), lockWait_, why)) return true;
    Failed(f, why);
    return false;
}

void TProfileStore::Failed(File& f, const std::string& why) {
    if (!f.Warned)
        warn_("cannot save " + f.Path() + ": " + why +
              "; playing on, and trying again at the next save");
    f.Warned = true;
}

bool TProfileStore::Write(File& f, const std::optional<std::string>& raw, const std::string& text) {
    if (raw == text) return true;
    if (text.size() > f.Limit) {
        Failed(f, "it would be larger than the " + std::to_string(f.Limit / 1024) +
                      " KiB the game reads back");
        return false;
    }
    std::string why;
    if (!WriteFileAtomically(f.Dir, f.Name, text, why)) {
        Failed(f, why);
        return false;
    }
    f.Warned = false;
    return true;
}

void TProfileStore::SaveSettings() {
    File& f = settings_;
    if (f.Dir.empty() || !f.MayWrite) return;
    TSettings onDisk;
    const Take take = Into(onDisk, ParseSettings);
    // Nothing changed here and a settings file is there: nothing to write, and no lock.
    if (Settings == settingsBase_) {
        const ReadResult r = ReadTextFile(f.Path(), f.Limit);
        if (r.Status == ReadStatus::Ok && take(profile_lines::Readable(r.Text))) return;
    }
    TFileLock lock;
    std::optional<std::string> raw;
    if (!Lock(f, lock) || !ReadForSave(f, take, "settings", raw)) return;
    // A file gone or put aside since holds nothing this copy did not see: as if unchanged.
    if (!raw) onDisk = settingsBase_;
    const TSettings merged = MergeSettings(settingsBase_, Settings, onDisk);
    if (!Write(f, raw, raw ? RewriteSettings(*raw, merged) : FormatSettings(merged))) return;
    // The windows keep what they show; only what they change next counts as this copy's.
    settingsBase_ = Settings;
}

void TProfileStore::SaveProgress() {
    File& f = progress_;
    if (f.Dir.empty() || !f.MayWrite || Progress == progressBase_) return;
    TFileLock lock;
    TProgress onDisk;
    std::optional<std::string> raw;
    if (!Lock(f, lock) || !ReadForSave(f, Into(onDisk, ParseProgress), "progress", raw)) return;
    if (!raw) onDisk = progressBase_;
    TProgress merged = MergeProgress(progressBase_, Progress, onDisk);
    if (!Write(f, raw, FormatProgress(merged))) return;
    Progress = merged;
    progressBase_ = std::move(merged);
}
