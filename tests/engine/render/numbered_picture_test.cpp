// Screenshots saved into the data folder under the first free number: a name
// already there, also as a link someone planted, is skipped, and nothing is
// written through a link.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/software_target.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;

TEST(NumberedPicture, TakenNamesAndPlantedLinksAreSkippedNeverWrittenThrough) {
    test::TempDir dir;
    test::TempDir elsewhere;
    const fs::path victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "keep me";
    std::ofstream(dir.path() / "screenshot-1.png") << "an older picture";
    fs::create_symlink(victim, dir.path() / "screenshot-2.png");
    fs::create_symlink(elsewhere.path() / "missing", dir.path() / "screenshot-3.png");

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 10, 200, 30, 255);
    SDL_RenderClear(renderer);

    const fs::path saved = save_renderer_png_numbered(renderer, dir.path(), "screenshot");
    EXPECT_EQ(saved, dir.path() / "screenshot-4.png");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saved)));
    EXPECT_GT(fs::file_size(saved), 0u);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    EXPECT_FALSE(fs::exists(elsewhere.path() / "missing")) << "a dangling link was followed";
    EXPECT_EQ(save_renderer_png_numbered(renderer, dir.path(), "screenshot"),
              dir.path() / "screenshot-5.png");

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace nal
