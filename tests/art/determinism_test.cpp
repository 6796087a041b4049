// artgen must reproduce the committed resources byte for byte, so they never drift from
// the code that draws them.
#include "tests/art/resource_files.h"

#include "toolkit/draw/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

// The leak checker of the sanitizer build asks for this: fontconfig keeps part of its parsed
// configuration for the life of the process, which is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<std::uint8_t>> FilesUnder(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), root).string();
        const std::string ext = e.path().extension().string();
        if (ext == ".bmp" || ext == ".wav" || ext == ".cur" || ext == ".ico")
            files[rel] = arttest::ReadFile(e.path().string());
    }
    return files;
}

TEST(Determinism, ArtgenReproducesTheCommittedResources) {
    const std::string font = tk::ResolveFontFile("Arial", false, false);
    if (font.find("LiberationSans") == std::string::npos)
        GTEST_SKIP() << "Liberation Sans is not installed (Arial resolves to '" << font
                     << "'); the lettering would differ";
    const fs::path out =
        fs::temp_directory_path() / ("artgen-determinism-" + std::to_string(::getpid()));
    fs::remove_all(out);
    // Under the sanitizers, fontconfig's own lifetime allocations are not artgen's leaks.
    const std::string cmd =
        std::string("LSAN_OPTIONS=suppressions=" TESSIVO_SOURCE_DIR "/tests/art/lsan.supp \"") +
        TESSIVO_ARTGEN + "\" --out \"" + out.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    const auto fresh = FilesUnder(out);
    const auto committed = FilesUnder(fs::path(TESSIVO_SOURCE_DIR) / "resources");
    fs::remove_all(out);
    ASSERT_FALSE(fresh.empty());
    for (const auto& [name, bytes] : fresh) {
        auto it = committed.find(name);
        if (it == committed.end()) {
            ADD_FAILURE() << name << " is drawn but not committed";
            continue;
        }
        EXPECT_TRUE(it->second == bytes)
            << name << " differs from the committed file; rerun artgen";
    }
    for (const auto& entry : committed)
        EXPECT_TRUE(fresh.count(entry.first))
            << entry.first << " is committed but artgen no longer draws it";
}

} // namespace
