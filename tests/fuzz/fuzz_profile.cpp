// The settings and progress readers on arbitrary bytes, as the store hands them over (byte-order
// mark, "\r\n" and tabs taken as a person means them): never a crash, whatever they accept is
// written back into text they read as the same thing, a rewrite of a person's settings file
// keeps its comments and reads as the values written, and the merge of two copies keeps
// every record.
#include "profile/lines.h"
#include "profile/merge.h"
#include "profile/progress.h"
#include "profile/settings.h"
#include "profile/settings_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

int Comments(std::string_view text) {
    int n = 0;
    profile_lines::ForEachLine(text, [&](std::string_view line) {
        const std::string_view t = profile_lines::Trim(line);
        n += !t.empty() && t.front() == '#';
        return true;
    });
    return n;
}

void CheckSettings(std::string_view raw, const TSettings& s) {
    const auto again = ParseSettings(FormatSettings(s));
    if (!again || !(*again == s)) std::abort();
    // Every value changed, and every value kept: the rewrite reads as what was written.
    const TSettings other{!s.SoundOn, 3 - s.StoneSet, s.Level.empty() ? "Easy - Level 1" : ""};
    for (const TSettings& want : {s, other}) {
        const std::string out = RewriteSettings(raw, want);
        const std::string readable = profile_lines::Readable(out);
        const auto back = ParseSettings(readable);
        if (!back || !(*back == want)) std::abort();
        if (Comments(readable) != Comments(profile_lines::Readable(raw))) std::abort();
        const std::string_view bom = profile_lines::kByteOrderMark;
        if ((raw.substr(0, bom.size()) == bom) !=
            (std::string_view(out).substr(0, bom.size()) == bom))
            std::abort();
    }
}

void CheckProgress(const TProgress& p) {
    const std::string written = FormatProgress(p);
    const auto again = ParseProgress(written);
    if (!again || !(*again == p)) std::abort();
    // What the game writes is written the same way again, so it is never rewritten.
    if (FormatProgress(*again) != written) std::abort();
    // A generated level's line is only ever there for a win.
    for (const auto& [entry, rp] : p.RandomLevels())
        if (rp.Wins < 1 || rp.BestTime < 0) std::abort();
    // Nothing changed on either side: the same record. Played only here: this copy's. Not
    // played here and removed on the disk: removed.
    if (!(MergeProgress(p, p, p) == p)) std::abort();
    if (!(MergeProgress({}, p, {}) == p)) std::abort();
    if (!MergeProgress(p, p, {}).Levels().empty()) std::abort();
    // Both copies from nothing: every win of each is there, and what is written reads back.
    const TProgress both = MergeProgress({}, p, p);
    for (const auto& [name, lp] : p.Levels())
        if (lp.Won && !both.Won(name)) std::abort();
    for (const auto& [entry, rp] : p.RandomLevels())
        if (both.RandomWins(entry) < rp.Wins) std::abort();
    const auto bothBack = ParseProgress(FormatProgress(both));
    if (!bothBack || !(*bothBack == both)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    // The file as it is on the disk (the store reads it through Readable), and as an editor
    // that dropped the mark and the carriage returns would leave it.
    for (const std::string& text : {std::string(raw), profile_lines::Readable(raw)}) {
        const std::string readable = profile_lines::Readable(text);
        if (const auto s = ParseSettings(readable)) CheckSettings(text, *s);
        if (const auto p = ParseProgress(readable)) CheckProgress(*p);
    }
    // The readers' own promise, whatever they are handed.
    if (const auto s = ParseSettings(raw)) {
        const auto again = ParseSettings(FormatSettings(*s));
        if (!again || !(*again == *s)) std::abort();
    }
    if (const auto p = ParseProgress(raw)) CheckProgress(*p);
    return 0;
}
