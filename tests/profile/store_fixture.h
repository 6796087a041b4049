// A store on a private profile folder, its lines kept: what most store tests start from.
#pragma once

#include "profile/store.h"

#include "tests/profile/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace profiletest {

class StoreFixture : public ::testing::Test {
  protected:
    TempDir home;
    std::vector<std::string> lines;
    ProfilePaths paths{home / "config/tessivo", home / "state/tessivo"};
    std::string SettingsFile() const { return paths.ConfigDir + "/settings"; }
    std::string ProgressFile() const { return paths.StateDir + "/progress"; }

    // A copy of the game's store on the folder, read.
    TProfileStore Open(std::chrono::milliseconds lockWait = TProfileStore::kLockWait) {
        TProfileStore s(
            paths, [this](const std::string& l) { lines.push_back(l); }, lockWait);
        s.Load();
        return s;
    }
};

} // namespace profiletest
