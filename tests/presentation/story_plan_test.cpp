// The room plan in docs/story.md is what the rooms are built from, so it has
// to stay complete as the tables change: an entry for every level, every
// story text placed somewhere, every voice given to a room.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "table_contract.h"

namespace nal {
namespace {

std::string read_plan() {
    std::ifstream in(std::string(NAL_SOURCE_DIR) + "/docs/story.md");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(StoryPlan, HasOneEntryPerLevelInOrder) {
    const std::string plan = read_plan();
    ASSERT_FALSE(plan.empty()) << "docs/story.md is missing";
    // Entries are list items "- **N** — ...".
    std::vector<int> levels;
    std::istringstream lines(plan);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("- **", 0) != 0) continue;
        std::size_t end = 4;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        if (end > 4 && line.compare(end, 7, "** \u2014 ") == 0)
            levels.push_back(std::stoi(line.substr(4, end - 4)));
    }
    std::vector<int> expected(116);
    for (int i = 0; i < 116; ++i) expected[i] = i;
    EXPECT_EQ(levels, expected);
}

TEST(StoryPlan, PlacesEveryStoryTextAndEveryVoice) {
    const std::string plan = read_plan();
    // The first seventeen keys are menu and HUD words; all others are painted.
    for (std::size_t i = 17; i < test::kTextKeys.size(); ++i)
        EXPECT_NE(plan.find("`" + test::kTextKeys[i] + "`"), std::string::npos)
            << test::kTextKeys[i];
    for (const test::VoiceContract& voice : test::kVoices)
        EXPECT_NE(plan.find("voice `" + std::string(voice.key) + "`"), std::string::npos)
            << voice.key;
}

}  // namespace
}  // namespace nal
