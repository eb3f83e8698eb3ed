#include "solve/room_grid.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "construction/element_types.h"
#include "levels/level_abstract.h"

namespace nal::solve {

namespace {

// What the element-type table says of the cell; types the builder does not
// know build nothing and are free.
RoomGrid::Kind kind_of(const std::string& type) {
    using K = RoomGrid::Kind;
    const ElementType* row = element_type(type);
    if (!row) return K::free;
    switch (row->cell) {
        case CellKind::solid:
            return K::solid;
        case CellKind::slope:
            return K::slope;
        case CellKind::deadly:
            return K::deadly;
        case CellKind::free:
            break;
    }
    return K::free;
}

// When an element appears, in seconds of the level's timeline (0: at once).
float creation_time(const Element& e) {
    const std::string* t = e.option("creation_time");
    if (!t) return 0.0f;
    try {
        return std::stof(*t);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

}  // namespace

Cell cell_at(float x, float y) {
    return Cell{static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f))};
}

RoomGrid RoomGrid::from_level(const LevelAbstract& level, bool mirrored) {
    RoomGrid grid;
    int lo_x = std::numeric_limits<int>::max(), lo_y = lo_x;
    int hi_x = std::numeric_limits<int>::min(), hi_y = hi_x;
    for (const Element& e : level.elements) {
        const int x = mirrored ? -e.x : e.x;
        lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
        lo_y = std::min(lo_y, e.y), hi_y = std::max(hi_y, e.y);
    }
    if (level.elements.empty()) lo_x = lo_y = hi_x = hi_y = 0;
    // One ring of solid cells around the map: the builder's extended walls.
    grid.min_x_ = lo_x - 1;
    grid.min_y_ = lo_y - 1;
    grid.width_ = hi_x - lo_x + 3;
    grid.height_ = hi_y - lo_y + 3;
    grid.kinds_.assign(static_cast<std::size_t>(grid.width_) * grid.height_, Kind::solid);
    for (int y = lo_y; y <= hi_y; ++y)
        for (int x = lo_x; x <= hi_x; ++x) grid.kinds_[grid.index({x, y})] = Kind::free;
    // The room as it stands when the player appears: lava that rises later
    // in the timeline is no obstacle yet.
    float player_appears = 0.0f;
    for (const Element& e : level.elements)
        if (e.type == "player") player_appears = creation_time(e);
    for (const Element& e : level.elements) {
        const Cell c{mirrored ? -e.x : e.x, e.y};
        const Kind k = creation_time(e) > player_appears ? Kind::free : kind_of(e.type);
        // A cell keeps its worst content: lava over walls over slopes.
        Kind& here = grid.kinds_[grid.index(c)];
        if (k == Kind::deadly || (k == Kind::solid && here != Kind::deadly) ||
            (k == Kind::slope && here == Kind::free))
            here = k;
        if (e.type == "exit") {
            grid.exits_.push_back(c);
            grid.exits_.push_back({c.x, c.y + 1});
        } else if (e.type == "invisible_exit") {
            grid.exits_.push_back(c);
        } else if (e.type == "player") {
            grid.start_ = c;
        }
    }
    return grid;
}

RoomGrid::Kind RoomGrid::kind(Cell c) const {
    return inside(c) ? kinds_[index(c)] : Kind::solid;
}

std::vector<int> RoomGrid::distance_field(const std::vector<Cell>& goals) const {
    std::vector<int> dist(kinds_.size(), kUnreachable);
    // Dijkstra with costs 1 and 2 (slopes): a deque per cost is enough here.
    std::deque<Cell> queue;
    for (Cell g : goals)
        if (inside(g) && kind(g) != Kind::solid) {
            dist[index(g)] = 0;
            queue.push_back(g);
        }
    auto passable = [&](Cell c) {
        return inside(c) && kind(c) != Kind::solid && kind(c) != Kind::deadly;
    };
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        const int here = dist[index(c)];
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const Cell n{c.x + dx, c.y + dy};
                if (!passable(n)) continue;
                // No squeezing diagonally between two blocked cells.
                if (dx != 0 && dy != 0 && !passable({c.x + dx, c.y}) && !passable({c.x, c.y + dy}))
                    continue;
                const int step = kind(n) == Kind::slope ? 2 : 1;
                if (here + step < dist[index(n)]) {
                    dist[index(n)] = here + step;
                    queue.push_back(n);
                }
            }
    }
    return dist;
}

int RoomGrid::distance(const std::vector<int>& field, Cell c) const {
    return inside(c) ? field[index(c)] : kUnreachable;
}

}  // namespace nal::solve
