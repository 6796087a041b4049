// What a save costs now that it takes the lock, reads the file again and merges, against the
// plain atomic write it replaced; in a folder of $TESSIVO_BENCH_DIR (default: the temporary
// folder), since the two fsyncs dominate and depend on the disk.
#include "profile/store.h"
#include "profile/text_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Folder {
    std::string root;
    Folder() {
        const char* base = std::getenv("TESSIVO_BENCH_DIR");
        std::string t = std::string(base ? base : std::filesystem::temp_directory_path().c_str()) +
                        "/tessivo_bench_profile.XXXXXX";
        if (!::mkdtemp(t.data())) std::abort();
        root = t;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    ProfilePaths Paths() const { return {root + "/config", root + "/state"}; }
};

// The twenty levels and three random entries a player has after a while, or `levels` more.
TProgress Played(int levels) {
    TProgress p;
    for (int i = 0; i < levels; ++i)
        p.Record("Level " + std::to_string(i), i % 3 != 0, i * 10, 100);
    for (const char* e : {"Random - Easy", "Random - Normal", "Random - Hard"})
        p.PutRandom(e, {7, 1234});
    return p;
}

void SaveProgressWin(benchmark::State& state) {
    Folder f;
    {
        TProfileStore seed(f.Paths(), [](const std::string&) {});
        seed.Load();
        seed.Progress = Played(int(state.range(0)));
        seed.SaveProgress();
    }
    TProfileStore s(f.Paths(),
                    [](const std::string& l) { std::fprintf(stderr, "%s\n", l.c_str()); });
    s.Load();
    int t = 0;
    for (auto _ : state) {
        s.Progress.RecordRandom("Random - Easy", true, ++t);
        s.SaveProgress();
    }
}
BENCHMARK(SaveProgressWin)->Arg(20)->Arg(4900)->Unit(benchmark::kMicrosecond);

// The write alone, as a save was before: no lock, no reading back, no merge.
void PlainAtomicWrite(benchmark::State& state) {
    Folder f;
    TProgress p = Played(int(state.range(0)));
    std::string why;
    int t = 0;
    for (auto _ : state) {
        p.RecordRandom("Random - Easy", true, ++t);
        if (!WriteFileAtomically(f.root, "progress", FormatProgress(p), why)) std::abort();
    }
}
BENCHMARK(PlainAtomicWrite)->Arg(20)->Arg(4900)->Unit(benchmark::kMicrosecond);

// A dialog closed without a change: the file is read, nothing locked or written.
void SaveSettingsUnchanged(benchmark::State& state) {
    Folder f;
    TProfileStore s(f.Paths(), [](const std::string&) {});
    s.Load();
    s.SaveSettings();
    for (auto _ : state)
        s.SaveSettings();
}
BENCHMARK(SaveSettingsUnchanged)->Unit(benchmark::kMicrosecond);

void SaveSettingsChanged(benchmark::State& state) {
    Folder f;
    TProfileStore s(f.Paths(), [](const std::string&) {});
    s.Load();
    for (auto _ : state) {
        s.Settings.SoundOn = !s.Settings.SoundOn;
        s.SaveSettings();
    }
}
BENCHMARK(SaveSettingsChanged)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
