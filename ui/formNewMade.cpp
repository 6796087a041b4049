// New Game's levels beyond the table and the generator: the levels a player made (listed
// after the random entries, kept in their folder), a level entered by its code, and the way
// to the editor and back.
#include "ui/formNew.h"

#include "model/level_code.h"
#include "model/unitGame.h"
#include "profile/made_levels.h"
#include "toolkit/stdctrls/edit.h"
#include "toolkit/stdctrls/stdctrls.h"
#include "ui/formEditor.h"
#include "ui/formGame.h"
#include "ui/remembered.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kFirstMade = LevelCount + RandomEntries;

bool SameRecord(const LevelRecord& a, const LevelRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

bool TfrmNew::IsMadeEntry(int entry) const {
    return MadeLevels && entry >= kFirstMade &&
           entry < kFirstMade + int(MadeLevels->Levels().size());
}

const LevelRecord* TfrmNew::RecordOf(int entry) {
    if (IsMadeEntry(entry)) return &MadeLevels->Levels()[std::size_t(entry - kFirstMade)].Record;
    return RandomLevels.Record(entry);
}

void TfrmNew::UseMadeLevels(const std::string& folder) {
    MadeLevels = std::make_unique<TMadeLevels>(folder, [](const std::string& line) {
        std::fprintf(stderr, "tessivo: %s\n", line.c_str());
    });
    MadeLevels->Load();
    RefreshMadeEntries();
}

void TfrmNew::RefreshMadeEntries() {
    const int index = lboxLevel->ItemIndex();
    const std::string selected =
        index >= 0 ? lboxLevel->Items()[std::size_t(index)] : std::string();
    std::vector<std::string> names = TRandomLevels::EntryNames();
    const std::vector<std::string> fixed = names;
    if (MadeLevels) {
        for (const TMadeLevel& level : MadeLevels->Levels()) {
            // A hand-made file may take the name of one of the game's own entries: its record
            // would be theirs, so it is not listed.
            if (std::find(fixed.begin(), fixed.end(), level.Name) != fixed.end()) {
                std::fprintf(stderr,
                             "tessivo: a made level named \"%s\" is not listed: the game "
                             "has a level of that name\n",
                             level.Name.c_str());
                continue;
            }
            names.push_back(level.Name);
        }
    }
    lboxLevel->SetItems(names);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!selected.empty() && names[i] == selected) lboxLevel->SetItemIndex(int(i));
    MarkWonLevels();
    DrawPreview();
}

void TfrmNew::ShowCode() {
    const int index = lboxLevel->ItemIndex();
    if (index < 0) {
        if (CodeRecord) editCode->SetText(LevelCode(*CodeRecord));
        return; // a code being typed stays as it is
    }
    const LevelRecord* shown = RecordOf(index);
    const std::string code = shown ? LevelCode(*shown) : std::string();
    if (editCode->Text() != code) editCode->SetText(code);
}

void TfrmNew::editCodeChange(tk::TObject*) {
    const std::optional<LevelRecord> level = ParseLevelCode(editCode->Text());
    CodeRecord.reset();
    int entry = -1;
    if (level) {
        // A code of a level in the list selects it; any other is played as it stands.
        for (int i = 0; i < lboxLevel->Count() && entry < 0; ++i)
            if (!TRandomLevels::IsRandomEntry(i) && RecordOf(i) && SameRecord(*RecordOf(i), *level))
                entry = i;
        if (entry < 0) CodeRecord = level;
    }
    lboxLevel->SetItemIndex(entry);
    DrawPreview();
}

void TfrmNew::btnMakeClick(tk::TObject*) {
    if (!frmEditor) return;
    // The editor starts from the level shown here, or from what it held last.
    const int index = lboxLevel->ItemIndex();
    const LevelRecord* shown = index >= 0 ? RecordOf(index) : CodeRecord ? &*CodeRecord : nullptr;
    if (shown) {
        TMadeLevel start;
        start.Record = *shown;
        start.Name = IsMadeEntry(index) ? lboxLevel->Items()[std::size_t(index)] : "My level";
        frmEditor->Load(start);
    }
    frmEditor->OnTry = [this](const TMadeLevel& level) { PlayMade(level); };
    frmEditor->OnSave = [this](const TMadeLevel& level, std::string& why) {
        return SaveMade(level, why);
    };
    frmEditor->NameTaken = [](const std::string& name) {
        const std::vector<std::string> fixed = TRandomLevels::EntryNames();
        return std::find(fixed.begin(), fixed.end(), name) != fixed.end();
    };
    frmEditor->OnBack = [this] { Show(); };
    Close();
    frmEditor->Show();
}

void TfrmNew::PlayMade(const TMadeLevel& level) {
    // Recorded under its name only when the list holds it as it is.
    ChosenEntry = -1;
    for (int i = kFirstMade; i < lboxLevel->Count(); ++i)
        if (lboxLevel->Items()[std::size_t(i)] == level.Name && RecordOf(i) &&
            SameRecord(*RecordOf(i), level.Record)) {
            ChosenEntry = i;
            lboxLevel->SetItemIndex(i);
        }
    Game->LevelNo = -1;
    ChosenRecord = level.Record;
    StartLevel();
}

bool TfrmNew::SaveMade(const TMadeLevel& level, std::string& why) {
    if (!MadeLevels) {
        why = "there is no folder to keep levels in";
        return false;
    }
    if (!MadeLevels->Save(level, why)) return false;
    RefreshMadeEntries();
    return true;
}

void TfrmNew::PlayCode(const LevelRecord& level) {
    editCode->SetText(LevelCode(level));
    editCodeChange(this);
    const int index = lboxLevel->ItemIndex();
    ChosenRecord.reset();
    ChosenEntry = -1;
    if (index >= 0 && index < LevelCount) {
        Game->LevelNo = index + 1;
    } else {
        Game->LevelNo = -1;
        ChosenRecord = level;
        if (index >= 0) ChosenEntry = index;
    }
    StartLevel();
    RememberSettings();
}
