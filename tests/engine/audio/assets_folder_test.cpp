// Where the game's sounds are found: a folder given by name is that folder
// or none; $NAL_ASSETS next; the build tree beside the executable; and with
// nothing found, every place tried is listed for the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/resource_loader.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, AGivenFolderWinsAndIsNeverReplacedByAnother) {
    test::TempDir dir;
    const fs::path with = dir.path() / "with";
    const fs::path without = dir.path() / "without";
    fs::create_directories(with / "Sounds");
    fs::create_directories(without);

    EXPECT_EQ(find_assets_folder(with).folder, with);
    const AssetsSearch missing = find_assets_folder(without);
    EXPECT_TRUE(missing.folder.empty()) << "a folder asked for by name is that one or none";
    EXPECT_EQ(missing.looked, std::vector<fs::path>{without});
}

TEST(AssetsFolder, TheEnvironmentComesBeforeTheBuildTree) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "Sounds");
    ::setenv("NAL_ASSETS", dir.path().c_str(), 1);
    EXPECT_EQ(find_assets_folder().folder, dir.path());
    ::unsetenv("NAL_ASSETS");
    // The tests run from <build>/tests: the build tree's assets/ is found.
    const AssetsSearch found = find_assets_folder();
    EXPECT_EQ(found.folder, fs::path(NAL_BUILD_DIR) / "assets");
}

}  // namespace
}  // namespace nal
