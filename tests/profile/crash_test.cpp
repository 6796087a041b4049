// The writer killed at random moments: whatever is on the disk afterwards is the old file or
// the new one, never a mixture, an empty file or nothing.
#include "profile/text_file.h"

#include "tests/profile/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(AtomicWrite, AKilledWriterLeavesTheOldOrTheNewFile) {
    profiletest::TempDir dir;
    // Big enough that a kill often lands inside a write.
    const std::string a(300000, 'a'), b(200000, 'b');
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(dir.Path(), "progress", a, why)) << why;
    std::mt19937 random(19);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string w;
            for (int i = 0;; ++i)
                WriteFileAtomically(dir.Path(), "progress", i % 2 ? a : b, w);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string got = profiletest::Slurp(dir / "progress");
        ASSERT_TRUE(got == a || got == b) << "round " << round << ": " << got.size() << " bytes";
    }
}

} // namespace
