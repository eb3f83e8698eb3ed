#pragma once
// The game's one level list: every level of the nine chapters, numbered with
// one running index that the stored keys, the statistics and the menus share.
#include <array>
#include <cstdint>
#include <memory>

#include "levels/chapters.h"

namespace nal {

// The music a first level without music of its own starts with.
inline constexpr const char* kFirstMusic = "Valse";

// Takes the chapters in order: each level gets level_no (the running index)
// and part_no (its chapter's index), and a level without music takes the
// music of the level before it, across chapter boundaries too.
LevelList number_levels(std::array<std::unique_ptr<PartAbstract>, kChapterCount>& chapters);

// All levels of the catalogue, numbered as start-up numbers them.
LevelList numbered_catalogue();

}  // namespace nal
