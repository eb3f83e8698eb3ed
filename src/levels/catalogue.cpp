/*
 * Builds the chapter objects in play order and the bare level that level methods start from.
 */
#include "levels/chapters.h"

namespace nal {

std::array<std::unique_ptr<PartAbstract>, kChapterCount> make_chapters() {
    return {std::make_unique<Part0>(), std::make_unique<Part1>(), std::make_unique<Part2>(),
            std::make_unique<Part3>(), std::make_unique<Part4>(), std::make_unique<Part5>(),
            std::make_unique<Part6>(), std::make_unique<Part7>(), std::make_unique<PartTrailer>()};
}

std::shared_ptr<LevelAbstract> new_level(std::string name, std::string voice, std::string music) {
    // False keeps the constructor from calling initLevel(), which would run before the name is
    // set.
    auto level = std::make_shared<LevelAbstract>(false);
    level->name = std::move(name);
    level->voice = std::move(voice);
    level->music = std::move(music);
    return level;
}

}  // namespace nal
