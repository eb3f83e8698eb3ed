#pragma once
// The room as the solver sees it: a grid of one-unit cells centred on whole
// world coordinates (the level's element coordinates, mirrored in x when the
// level is), each free, solid or deadly, and distances over the free cells
// to a set of goal cells. The distances ignore gravity on purpose: they only
// rank states ("closer to the exit"); the game decides what is reachable.
#include <cstdint>
#include <vector>

namespace nal {

class LevelAbstract;

namespace solve {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

// The cell holding a world point.
Cell cell_at(float x, float y);

class RoomGrid {
  public:
    enum class Kind : std::uint8_t { free, solid, slope, deadly };
    static constexpr int kUnreachable = 1 << 28;

    // From a parsed level; mirrored flips x as the level builder does.
    static RoomGrid from_level(const LevelAbstract& level, bool mirrored);

    Kind kind(Cell c) const;  // outside the room: solid
    // Where the player finishes: the exits and the cells just above them.
    const std::vector<Cell>& exit_cells() const { return exits_; }
    Cell start_cell() const { return start_; }

    // Steps (8 neighbours, no corner cutting; slopes cost 2) from every cell
    // to the nearest of goals; kUnreachable where none can be reached.
    std::vector<int> distance_field(const std::vector<Cell>& goals) const;
    int distance(const std::vector<int>& field, Cell c) const;

    int min_x() const { return min_x_; }
    int min_y() const { return min_y_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int index(Cell c) const { return (c.y - min_y_) * width_ + (c.x - min_x_); }
    bool inside(Cell c) const {
        return c.x >= min_x_ && c.y >= min_y_ && c.x < min_x_ + width_ && c.y < min_y_ + height_;
    }

    int min_x_ = 0, min_y_ = 0, width_ = 0, height_ = 0;
    std::vector<Kind> kinds_;
    std::vector<Cell> exits_;
    Cell start_;
};

}  // namespace solve
}  // namespace nal
