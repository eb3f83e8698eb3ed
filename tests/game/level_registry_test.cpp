// Numbering the chapters into one level list, and the music each level
// inherits from the one before it.
#include "game/level_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nal {
namespace {

// A chapter of levels with the given music names ("" for none).
class MusicChapter : public PartAbstract {
  public:
    explicit MusicChapter(std::vector<std::string> music) : music_(std::move(music)) {}
    // Each call makes new level objects. They all carry the same title, so the numbers the test
    // sees can't come from it.
    LevelList getLevels() override {
        LevelList out;
        for (const std::string& m : music_) out.push_back(new_level("Level 1", "", m));
        return out;
    }

  private:
    std::vector<std::string> music_;
};

// A level without music takes that of the level before it, across chapter borders too, and the
// very first falls back to "Valse". Chapter 0 therefore gives Valse, A, A, and chapter 1 opens
// with A before its own B.
TEST(LevelRegistry, NumbersAcrossChaptersAndCarriesMusicOver) {
    std::array<std::unique_ptr<PartAbstract>, kChapterCount> chapters = {
        std::make_unique<MusicChapter>(std::vector<std::string>{"", "A", ""}),
        std::make_unique<MusicChapter>(std::vector<std::string>{"", "B"}),
        std::make_unique<PartAbstract>(),  // an empty chapter changes nothing
        std::make_unique<MusicChapter>(std::vector<std::string>{""}),
        std::make_unique<MusicChapter>(std::vector<std::string>{"C"}),
        std::make_unique<PartAbstract>(),
        std::make_unique<PartAbstract>(),
        std::make_unique<PartAbstract>(),
        std::make_unique<MusicChapter>(std::vector<std::string>{"", ""}),
    };
    const LevelList levels = number_levels(chapters);
    struct Expected {
        int part_no;
        const char* music;
    };
    // part_no is the chapter's place in the array, so the empty chapters 2, 5, 6 and 7 leave gaps
    // in it, while level_no runs on from 0 to 8 without any.
    const std::vector<Expected> expected = {{0, "Valse"}, {0, "A"}, {0, "A"}, {1, "A"}, {1, "B"},
                                            {3, "B"},     {4, "C"}, {8, "C"}, {8, "C"}};
    // Fatal, because the loop indexes expected by the length of levels.
    ASSERT_EQ(levels.size(), expected.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        EXPECT_EQ(levels[k]->level_no, static_cast<int>(k));
        EXPECT_EQ(levels[k]->part_no, expected[k].part_no) << k;
        EXPECT_EQ(levels[k]->music, expected[k].music) << k;
    }
}

TEST(LevelRegistry, TheCatalogueNumbersToOneHundredAndSixteenLevels) {
    const LevelList levels = numbered_catalogue();
    ASSERT_EQ(levels.size(), 116u);
    // Effective music after the gaps are filled, by ranges of level numbers.
    struct Range {
        int first, last;
        const char* music;
        int part_no;
    };
    // The ranges include both ends and join without gaps from 0 to 115, so each level is checked
    // once. Chapter 7 takes two rows because its music changes at 104.
    const std::vector<Range> ranges = {
        {0, 13, "Learn", 0},       {14, 26, "Valse", 1},    {27, 41, "Original", 2},
        {42, 54, "Suspens", 3},    {55, 70, "Practice", 4}, {71, 81, "Reflexion", 5},
        {82, 101, "New Cycle", 6}, {102, 103, "Run", 7},    {104, 108, "NAL", 7},
        {109, 115, "Learn", 8},
    };
    for (const Range& r : ranges)
        for (int k = r.first; k <= r.last; ++k) {
            EXPECT_EQ(levels[static_cast<std::size_t>(k)]->level_no, k);
            EXPECT_EQ(levels[static_cast<std::size_t>(k)]->part_no, r.part_no) << k;
            EXPECT_EQ(levels[static_cast<std::size_t>(k)]->music, r.music) << k;
        }
    // Voices are checked at two single levels, and 109 is the first of the last chapter.
    EXPECT_EQ(levels[60]->voice, "DeathDefinition");
    EXPECT_EQ(levels[109]->voice, "trailer");
}

}  // namespace
}  // namespace nal
