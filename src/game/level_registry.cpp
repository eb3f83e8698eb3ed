/*
 * Flattens the chapters into one list in play order, writing number, chapter and music into the
 * level objects themselves, which the list then shares with the chapters.
 */
#include "game/level_registry.h"

#include <string>

namespace nal {

LevelList number_levels(std::array<std::unique_ptr<PartAbstract>, kChapterCount>& chapters) {
    LevelList levels;
    std::int32_t count = 0;
    std::string music = kFirstMusic;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        for (const std::shared_ptr<LevelAbstract>& level : chapters[i]->getLevels()) {
            level->level_no = count;
            level->part_no = static_cast<std::int32_t>(i);
            // Music given as "A", "", "B" in turn ends as "A", "A", "B".
            if (!level->music.empty())
                music = level->music;
            else
                level->music = music;
            levels.push_back(level);
            ++count;
        }
    }
    return levels;
}

LevelList numbered_catalogue() {
    auto chapters = make_chapters();
    return number_levels(chapters);
}

}  // namespace nal
