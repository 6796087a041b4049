/*
 * Carries the player's choices and results between the profile store and the windows.
 * ApplyRemembered fills the windows from the settings at start and RememberSettings copies them
 * back; RememberLevelEnd records a finished level and then has MarkWonLevels set the list's marks
 * again. Progress is looked up by the text of a list entry, while the entry's index decides
 * between the random and the ordinary records.
 */
#include "ui/remembered.h"

#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "profile/made_levels.h"
#include "profile/store.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/formConfig.h"
#include "ui/formGame.h"
#include "ui/formNew.h"
#include "ui/formNewRandom.h"
#include "ui/record_line.h"

#include <string>

namespace {

TProfileStore* Store() {
    return frmGame ? frmGame->Profile : nullptr;
}

// The list entry of the level being played: progress is kept by the entry's text. A generated
// level is kept under its difficulty's entry.
tk::TListMark ListMark(RecordMark mark) {
    switch (mark) {
    case RecordMark::Original:
        return tk::TListMark::Tick;
    case RecordMark::OtherClock:
        return tk::TListMark::Ring;
    case RecordMark::Hinted:
        return tk::TListMark::Star;
    case RecordMark::None:
        break;
    }
    return tk::TListMark::None;
}

// LevelNo counts from 1 and the list from 0, so level 1 is entry 0. With LevelNo at -1 the entry
// chosen in the dialog counts, provided a record was chosen with it; otherwise the -1 returned
// makes RememberLevelEnd record nothing.
int PlayedEntry() {
    if (Game->LevelNo != -1) return Game->LevelNo - 1;
    return frmNew->ChosenRecord ? frmNew->ChosenEntry : -1;
}

} // namespace

void ApplyRemembered(TProfileStore& store) {
    const TSettings& s = store.Settings;
    // Only what differs from a fresh start is done, so a first start is the original.
    SoundOn = s.SoundOn;
    frmConfig->cbox1->SetChecked(s.SoundOn);
    if (s.StoneSet == 2) {
        LoadStoneSet(2);
        frmConfig->rbtn2->SetChecked(true);
    }
    frmGame->SetClock(s.Clock);
    frmConfig->ShowClock(s.Clock);
    frmNew->UseMadeLevels(MadeLevelsFolder(store.Paths().DataDir));
    if (!s.Level.empty()) {
        const auto& items = frmNew->lboxLevel->Items();
        // Matched by text, not by position; a name that is not in the list leaves the selection as
        // it was.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == s.Level) {
                frmNew->lboxLevel->SetItemIndex(int(i));
                frmNew->DrawPreview();
                break;
            }
    }
    // Reads through frmGame->Profile, not the store passed in, so that pointer must be set before
    // this call for the marks to appear.
    MarkWonLevels();
}

void RememberSettings() {
    TProfileStore* store = Store();
    if (!store) return;
    TSettings& s = store->Settings;
    s.SoundOn = SoundOn;
    s.StoneSet = frmConfig->rbtn2->Checked() ? 2 : 1;
    s.Clock = frmGame->Clock;
    const int index = frmNew->lboxLevel->ItemIndex();
    // An empty name stands for no selection, and ApplyRemembered skips it.
    s.Level = index >= 0 ? frmNew->lboxLevel->Items()[std::size_t(index)] : std::string();
    store->SaveSettings();
}

void RememberLevelEnd() {
    TProfileStore* store = Store();
    if (!store || !frmNew) return;
    const auto& items = frmNew->lboxLevel->Items();
    const int entry = PlayedEntry();
    if (entry < 0 || entry >= int(items.size())) return;
    const std::string& name = items[std::size_t(entry)];
    const bool won = Game->State == gsWon;
    // The level's own clock, not frmGame->Clock, which is the setting that RememberSettings saves.
    const TWinKind kind{frmGame->LevelClock, frmGame->LevelHelped};
    const bool changed =
        TRandomLevels::IsRandomEntry(entry)
            ? store->Progress.RecordRandom(name, won, Game->TimeLeft, kind)
            : store->Progress.Record(name, won, Game->TimeLeft, Game->Percent(), kind);
    // The file is written and the list marked again only when the record reports a change.
    if (changed) {
        store->SaveProgress();
        MarkWonLevels();
    }
}

void MarkWonLevels() {
    TProfileStore* store = Store();
    if (!store || !frmNew) return;
    tk::TListBox* list = frmNew->lboxLevel;
    for (int i = 0; i < list->Count(); ++i) {
        const std::string& name = list->Items()[std::size_t(i)];
        RecordMark mark = RecordMark::None;
        if (TRandomLevels::IsRandomEntry(i)) {
            if (const TRandomProgress* r = store->Progress.FindRandom(name))
                mark = RandomRecordMark(*r);
        } else if (const TLevelProgress* p = store->Progress.Find(name)) {
            mark = LevelRecordMark(*p);
        }
        // Set for every entry, None included, so that a mark from earlier progress does not stay
        // behind.
        list->SetItemMark(i, ListMark(mark));
    }
    frmNew->ShowRecord();
}

std::string RecordLineOf(int entry) {
    TProfileStore* store = Store();
    if (!store || !frmNew || entry < 0 || entry >= frmNew->lboxLevel->Count()) return {};
    const std::string& name = frmNew->lboxLevel->Items()[std::size_t(entry)];
    if (TRandomLevels::IsRandomEntry(entry)) {
        const TRandomProgress* r = store->Progress.FindRandom(name);
        return r ? RandomRecordLine(*r) : std::string();
    }
    const TLevelProgress* p = store->Progress.Find(name);
    return p ? LevelRecordLine(*p) : std::string();
}
