/*
 * Keeps the settings and progress in memory alongside the text last known to be on disk for each.
 * Load goes first: it fills both and sets aside what cannot be read or parsed. The save calls then
 * format the current values and write only if that text differs from the known one. A failure in
 * one file leaves the other working, as each has its own state.
 */
#include "profile/store.h"

#include "profile/text_file.h"

#include <cstdio>
#include <utility>

TProfileStore::TProfileStore(ProfilePaths paths, Warn warn)
    : paths_(std::move(paths)), warn_(std::move(warn)) {
    // Filled in here so that later calls need no check; calling an empty std::function throws.
    if (!warn_)
        warn_ = [](const std::string& line) {
            std::fprintf(stderr, "tessivo: %s\n", line.c_str());
        };
    settings_.Dir = paths_.ConfigDir;
    settings_.Name = kSettingsName;
    progress_.Dir = paths_.StateDir;
    progress_.Name = kProgressName;
}

void TProfileStore::Damaged(File& f, const std::string& why) {
    std::string aside, failure;
    if (PutAside(f.Path(), aside, failure)) {
        f.OnDisk.reset(); // nothing is there any more
        warn_(f.Path() + ": " + why + "; kept as " + aside + ", using the defaults");
    } else {
        f.MayWrite = false; // never overwrite what could not be kept
        warn_(f.Path() + ": " + why + "; using the defaults and not saving (" + failure + ")");
    }
}

std::optional<std::string> TProfileStore::Read(File& f, std::size_t limit, bool& missing) {
    missing = false;
    if (f.Dir.empty()) return std::nullopt;
    ReadResult r = ReadTextFile(f.Path(), limit);
    missing = r.Status == ReadStatus::Missing;
    if (missing) return std::nullopt;
    if (r.Status == ReadStatus::Unusable) {
        Damaged(f, r.Why);
        return std::nullopt;
    }
    // Kept before parsing, so a file that then proves damaged has this reset by Damaged once it is
    // renamed.
    f.OnDisk = r.Text;
    return r.Text;
}

void TProfileStore::Load() {
    Settings = {};
    Progress = {};
    settings_.OnDisk.reset();
    progress_.OnDisk.reset();
    firstStart_ = false;

    bool missing = false;
    if (std::optional<std::string> text = Read(settings_, kSettingsLimit, missing)) {
        if (std::optional<TSettings> s = ParseSettings(*text))
            Settings = *s;
        else
            Damaged(settings_, "not a settings file");
    }
    // Must be taken before the next Read, which overwrites missing with the answer for the
    // progress file.
    firstStart_ = !settings_.Dir.empty() && missing;
    if (std::optional<std::string> text = Read(progress_, kProgressLimit, missing)) {
        if (std::optional<TProgress> p = ParseProgress(*text))
            Progress = *p;
        else
            Damaged(progress_, "not a progress file");
    }
    // No progress yet is the same as an empty record: nothing to write until a game ends.
    if (!progress_.OnDisk && progress_.MayWrite) progress_.OnDisk = FormatProgress(Progress);
}

void TProfileStore::Save(File& f, const std::string& text) {
    // Whole texts are compared, so a comment added by hand makes the next save rewrite the file
    // even with equal values. An unset OnDisk equals no text, so the write goes ahead.
    if (f.Dir.empty() || !f.MayWrite || f.OnDisk == text) return;
    std::string why;
    if (WriteFileAtomically(f.Dir, f.Name, text, why)) {
        f.OnDisk = text;
        // A successful write rearms the warning, so a later failure is told again.
        f.Warned = false;
        return;
    }
    if (!f.Warned) warn_("cannot save " + f.Path() + ": " + why + "; playing on without saving");
    f.Warned = true;
}

void TProfileStore::SaveSettings() {
    Save(settings_, FormatSettings(Settings));
}

void TProfileStore::SaveProgress() {
    Save(progress_, FormatProgress(Progress));
}
