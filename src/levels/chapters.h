#pragma once
// The catalogue: nine chapters, each returning its levels in play order.
// Start-up takes them in the order of make_chapters() and numbers every level
// with one running index; that index is the level number everywhere (stored
// keys, statistics, menus). Each level method builds a fresh LevelAbstract, so
// every getLevels() call returns new objects.
#include <array>
#include <memory>
#include <vector>

#include "levels/level_abstract.h"

namespace nal {

using LevelList = std::vector<std::shared_ptr<LevelAbstract>>;

class PartAbstract {
  public:
    virtual ~PartAbstract() = default;
    virtual LevelList getLevels() { return {}; }
};

// Chapter 0, levels 0 to 13: learning to jump.
class Part0 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
    std::shared_ptr<LevelAbstract> getLevel13();
};

// Chapter 1, levels 14 to 26: buttons and doors.
class Part1 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
};

// Chapter 2, levels 27 to 41.
class Part2 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
    std::shared_ptr<LevelAbstract> getLevel13();
    std::shared_ptr<LevelAbstract> getLevel14();
};

// Chapter 3, levels 42 to 54: logic.
class Part3 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
};

// Chapter 4, levels 55 to 70: lava and death. Its fifth place holds three
// levels, getLevel5_a to getLevel5_c.
class Part4 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5_a();
    std::shared_ptr<LevelAbstract> getLevel5_b();
    std::shared_ptr<LevelAbstract> getLevel5_c();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
    std::shared_ptr<LevelAbstract> getLevel13();
};

// Chapter 5, levels 71 to 81: reflexion.
class Part5 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
};

// Chapter 6, levels 82 to 101: guns.
class Part6 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
    std::shared_ptr<LevelAbstract> getLevel7();
    std::shared_ptr<LevelAbstract> getLevel8();
    std::shared_ptr<LevelAbstract> getLevel9();
    std::shared_ptr<LevelAbstract> getLevel10();
    std::shared_ptr<LevelAbstract> getLevel11();
    std::shared_ptr<LevelAbstract> getLevel12();
    std::shared_ptr<LevelAbstract> getLevel13();
    std::shared_ptr<LevelAbstract> getLevel14();
    std::shared_ptr<LevelAbstract> getLevel15();
    std::shared_ptr<LevelAbstract> getLevel16();
    std::shared_ptr<LevelAbstract> getLevel17();
    std::shared_ptr<LevelAbstract> getLevel18();
    std::shared_ptr<LevelAbstract> getLevel19();
};

// Chapter 7, levels 102 to 108: the climb and the end.
class Part7 : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
};

// Chapter 8, levels 109 to 115: the trailer, its own opening and then the
// later levels of chapter 7 again.
class PartTrailer : public PartAbstract {
  public:
    LevelList getLevels() override;
    std::shared_ptr<LevelAbstract> getLevel0();
    std::shared_ptr<LevelAbstract> getLevel1();
    std::shared_ptr<LevelAbstract> getLevel2();
    std::shared_ptr<LevelAbstract> getLevel3();
    std::shared_ptr<LevelAbstract> getLevel4();
    std::shared_ptr<LevelAbstract> getLevel5();
    std::shared_ptr<LevelAbstract> getLevel6();
};

inline constexpr std::size_t kChapterCount = 9;

// The nine chapters in play order: Part0 ... Part7, then PartTrailer.
std::array<std::unique_ptr<PartAbstract>, kChapterCount> make_chapters();

// A level as every level method starts it: constructed with init false, with
// its label, voice and music set (the flags keep their defaults).
std::shared_ptr<LevelAbstract> new_level(std::string name, std::string voice = "",
                                         std::string music = "");

}  // namespace nal
