/*
 * Turns 2D shapes into triangles and plain rectangles, then draws them through SDL in as few
 * batches as their order allows. DrawList keeps the vertices and rectangles of all items in shared
 * arrays, and each geometry item names its range in them. begin_geometry must come before any
 * shape, since shapes extend the last item. BatchPainter gathers the triangles of successive items
 * and sends them on when the clip or blending changes or rectangles come in between; a last flush
 * is needed to draw what is still gathered.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace nal {

namespace {
SDL_Color sdl_color(const Color& c) {
    return SDL_Color{to_channel(c.r), to_channel(c.g), to_channel(c.b), to_channel(c.a)};
}
constexpr float kTau = 6.28318530718f;
}  // namespace

// About 0.8 segments per pixel of radius: 40 gives 32, while 10 is raised to 12 and 100 is held at
// 64.
int circle_segments(float radius_pixels) {
    return std::clamp(static_cast<int>(radius_pixels * 0.8f), 12, 64);
}

// Items refer to the arrays by index, so all of them must be emptied together.
void DrawList::clear() {
    vertices.clear();
    rects.clear();
    items.clear();
    clips.clear();
    next_seq_ = 0;
}

// The item starts empty at the current ends of both arrays. Its ranges stay contiguous only
// because shapes append to the newest item; once another item is added, this one can no longer
// grow.
void DrawList::begin_geometry(float depth, int clip) {
    DrawItem item;
    item.kind = DrawItem::Kind::geometry;
    item.depth = depth;
    item.first = static_cast<std::uint32_t>(vertices.size());
    item.rect_first = static_cast<std::uint32_t>(rects.size());
    item.clip = clip;
    add_item(item);
}

void DrawList::add_item(DrawItem item) {
    item.seq = next_seq_++;
    items.push_back(item);
}

// The flag covers the whole item and is never taken back here: one translucent shape makes
// everything in the item blend.
void DrawList::note_color(const Color& color) {
    if (color.a < 1.0f && !items.empty()) items.back().translucent = true;
}

void DrawList::triangle(const Vec2& a, const Vec2& b, const Vec2& c, const SDL_Color& color) {
    for (const Vec2* p : {&a, &b, &c})
        vertices.push_back(SDL_Vertex{SDL_FPoint{p->x, p->y}, color, SDL_FPoint{0, 0}});
    items.back().count += 3;
}

void DrawList::shaded_triangle(const Vec2& a, const Vec2& b, const Vec2& c, const SDL_Color& ca,
                               const SDL_Color& cb, const SDL_Color& cc) {
    vertices.push_back(SDL_Vertex{SDL_FPoint{a.x, a.y}, ca, SDL_FPoint{0, 0}});
    vertices.push_back(SDL_Vertex{SDL_FPoint{b.x, b.y}, cb, SDL_FPoint{0, 0}});
    vertices.push_back(SDL_Vertex{SDL_FPoint{c.x, c.y}, cc, SDL_FPoint{0, 0}});
    items.back().count += 3;
}

// Adds a soft rim outside the polygon, going from the full colour at the edge to the same colour
// with zero alpha kFeather further out. Keeping the colour and fading only alpha avoids a dark
// fringe.
void DrawList::feather(const Vec2* points, int n, const Color& color) {
    if (n < 3 || color.a <= 0.0f) return;
    // The rim blends over what lies behind the shape.
    items.back().translucent = true;
    const SDL_Color solid = sdl_color(color);
    SDL_Color clear = solid;
    clear.a = 0;
    Vec2 centroid(0.0f);
    for (int i = 0; i < n; ++i) centroid += points[i];
    centroid /= static_cast<float>(n);
    // Outward normals of the edges, whatever the winding.
    Vec2 normals[16];
    const int count = std::min(n, 16);
    // All normals are worked out first because each corner below also needs the previous edge's,
    // and corner 0 needs the last. Example: the edge (0,0) to (10,0) of a square centred on (5,5)
    // gives (0,1); its dot product with (-5,-5) is negative, so it turns to (0,-1), outward. An
    // edge of no length gets a zero normal and so a rim of no width.
    for (int i = 0; i < count; ++i) {
        const Vec2 d = points[(i + 1) % count] - points[i];
        const float len = glm::length(d);
        Vec2 normal = len > 0.0f ? Vec2(-d.y / len, d.x / len) : Vec2(0.0f);
        if (glm::dot(normal, points[i] - centroid) < 0.0f) normal = -normal;
        normals[i] = normal * kFeather;
    }
    for (int i = 0; i < count; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % count];
        const Vec2 o = normals[i];
        shaded_triangle(a, b, b + o, solid, solid, clear);
        shaded_triangle(a, b + o, a + o, solid, clear, clear);
        // The wedge at the corner between this edge's rim and the last one's.
        const Vec2 before = normals[(i + count - 1) % count];
        shaded_triangle(a, a + before, a + o, solid, clear, clear);
    }
}

// A fan from the first point, so the polygon must be convex. Fewer than three points add nothing.
void DrawList::fill_polygon(const Vec2* points, int n, const Color& color) {
    note_color(color);
    const SDL_Color c = sdl_color(color);
    for (int i = 1; i + 1 < n; ++i) triangle(points[0], points[i], points[i + 1], c);
    feather(points, n, color);
}

// Draws one strip per edge, growing inward from the outline, so the shape keeps its outer size.
// Only the outer side gets a soft rim.
void DrawList::stroke_polygon(const Vec2* points, int n, const Color& color, float thickness) {
    if (n < 3 || thickness <= 0.0f) return;
    note_color(color);
    const SDL_Color c = sdl_color(color);
    Vec2 centroid(0.0f);
    for (int i = 0; i < n; ++i) centroid += points[i];
    centroid /= static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % n];
        const Vec2 d = b - a;
        const float len = glm::length(d);
        if (len <= 0.0f) continue;
        Vec2 normal(-d.y / len, d.x / len);
        if (glm::dot(normal, centroid - a) < 0.0f)
            normal = -normal;  // inward, whatever the winding
        // Never thicker than the shape itself: a thin sliver stays a sliver.
        const float t = std::min(thickness, std::abs(glm::dot(centroid - a, normal)));
        const Vec2 a2 = a + normal * t;
        const Vec2 b2 = b + normal * t;
        triangle(a, b, b2, c);
        triangle(a, b2, a2, c);
    }
    feather(points, n, color);
}

void DrawList::fill_disc(const Vec2& center, float radius, const Color& color) {
    note_color(color);
    const SDL_Color c = sdl_color(color);
    const int n = circle_segments(radius);
    Vec2 prev = center + Vec2(radius, 0.0f);
    for (int i = 1; i <= n; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
        const Vec2 p = center + radius * Vec2(std::cos(a), std::sin(a));
        triangle(center, prev, p, c);
        prev = p;
    }
    // The soft rim: a ring fading out just outside the edge.
    items.back().translucent = true;
    SDL_Color clear = c;
    clear.a = 0;
    const float outer = radius + kFeather;
    // The same segment count and angles as the disc above, so the ring's inner edge meets the
    // disc's outline without cracks.
    for (int i = 0; i < n; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(n);
        const Vec2 u0(std::cos(a0), std::sin(a0));
        const Vec2 u1(std::cos(a1), std::sin(a1));
        shaded_triangle(center + u0 * radius, center + u1 * radius, center + u1 * outer, c, c,
                        clear);
        shaded_triangle(center + u0 * radius, center + u1 * outer, center + u0 * outer, c, clear,
                        clear);
    }
}

// The ring lies inside the radius. A thickness of the radius or more brings the inner edge to the
// centre and fills the disc. Unlike fill_disc it adds no soft rim, so an opaque ring leaves the
// item's blending as it was.
void DrawList::stroke_disc(const Vec2& center, float radius, const Color& color, float thickness) {
    if (thickness <= 0.0f) return;
    note_color(color);
    const SDL_Color c = sdl_color(color);
    const float inner = std::max(0.0f, radius - thickness);
    const int n = circle_segments(radius);
    for (int i = 0; i < n; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(n);
        const Vec2 u0(std::cos(a0), std::sin(a0));
        const Vec2 u1(std::cos(a1), std::sin(a1));
        triangle(center + u0 * radius, center + u1 * radius, center + u1 * inner, c);
        triangle(center + u0 * radius, center + u1 * inner, center + u0 * inner, c);
    }
}

void DrawList::line(const Vec2& a, const Vec2& b, const Color& color, float thickness) {
    const Vec2 d = b - a;
    const float len = glm::length(d);
    if (len <= 0.0f) return;
    // Half the width to each side, and never under one pixel in all. From (0,0) to (10,0) with
    // thickness 4, n is (0,2) and the quad runs from y = 2 to y = -2.
    const Vec2 n = Vec2(-d.y, d.x) / len * (std::max(thickness, 1.0f) * 0.5f);
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    fill_polygon(quad, 4, color);
}

namespace {
// Expects the corners in order around the quad. The first test takes quads whose first edge is
// horizontal, the second those whose first edge is vertical, such as after a quarter turn.
// Deviations under 0.01 pixels count as straight; out is written only on success.
bool axis_box(const Vec2* q, SDL_FRect& out) {
    constexpr float kEps = 0.01f;
    const bool a = std::abs(q[0].y - q[1].y) < kEps && std::abs(q[1].x - q[2].x) < kEps &&
                   std::abs(q[2].y - q[3].y) < kEps && std::abs(q[3].x - q[0].x) < kEps;
    const bool b = std::abs(q[0].x - q[1].x) < kEps && std::abs(q[1].y - q[2].y) < kEps &&
                   std::abs(q[2].x - q[3].x) < kEps && std::abs(q[3].y - q[0].y) < kEps;
    if (!a && !b) return false;
    const float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    const float x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    const float y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    out = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    return true;
}
}  // namespace

// On false nothing has been added, so the caller can still draw the quad as a polygon.
bool DrawList::fill_axis_rect(const Vec2* quad, const Color& color) {
    SDL_FRect r;
    if (!axis_box(quad, r)) return false;
    note_color(color);
    rects.push_back(RectFill{r, sdl_color(color)});
    ++items.back().rect_count;
    return true;
}

void DrawList::stroke_axis_rect(const Vec2* quad, const Color& color, float thickness) {
    SDL_FRect r;
    if (!axis_box(quad, r) || thickness <= 0.0f) return;
    note_color(color);
    // At most half of each side, so opposite edges never overlap: a 100x40 box with thickness 30
    // gets tx = 30 and ty = 20. The side strips start below the top one and end above the bottom
    // one, so no corner is painted twice, which would show in a translucent colour.
    const float tx = std::min(thickness, r.w * 0.5f);
    const float ty = std::min(thickness, r.h * 0.5f);
    const SDL_Color c = sdl_color(color);
    const SDL_FRect edges[4] = {{r.x, r.y, r.w, ty},
                                {r.x, r.y + r.h - ty, r.w, ty},
                                {r.x, r.y + ty, tx, r.h - 2.0f * ty},
                                {r.x + r.w - tx, r.y + ty, tx, r.h - 2.0f * ty}};
    for (const SDL_FRect& e : edges) rects.push_back(RectFill{e, c});
    items.back().rect_count += 4;
}

void BatchPainter::set_clip(int clip) {
    if (clip == clip_) return;
    // The gathered triangles belong to the old clip, so they must be drawn before it changes. A
    // negative index means no clipping.
    flush();
    clip_ = clip;
    if (clip < 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &list_.clips[static_cast<std::size_t>(clip)]);
    }
}

void BatchPainter::geometry(const DrawItem& item) {
    // Within one item the rectangles are drawn before its triangles, whatever order they were
    // added in.
    if (item.rect_count > 0) {
        // Rectangles keep their place in the order: what came before is drawn first.
        flush();
        SDL_SetRenderDrawBlendMode(renderer_,
                                   item.translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        for (std::uint32_t i = item.rect_first; i < item.rect_first + item.rect_count; ++i) {
            if (i == skipped_rect_) continue;
            const RectFill& f = list_.rects[i];
            SDL_SetRenderDrawColor(renderer_, f.color.r, f.color.g, f.color.b, f.color.a);
            fill_rect(f.rect);
        }
    }
    if (item.count == 0) return;
    // Opaque runs are drawn without blending: the software renderer then
    // fills spans instead of mixing every pixel.
    if (!batch_.empty() && item.translucent != translucent_) flush();
    translucent_ = item.translucent;
    batch_.insert(batch_.end(), list_.vertices.begin() + item.first,
                  list_.vertices.begin() + item.first + item.count);
}

void BatchPainter::fill_rect(const SDL_FRect& r) {
    // SDL's software fill streams every row of 16 pixels or more with
    // non-temporal stores; for the short rows of small rectangles (a wall
    // cell is 30-40 pixels wide) that is ten times slower than plain stores.
    // Narrow strips keep those rows on the cached path. Wide rectangles
    // stream well and are filled whole.
    constexpr float kStrip = 15.0f;
    constexpr float kWide = 256.0f;
    if (!software_ || r.w >= kWide || r.w < kStrip) {
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Whole-pixel strip edges, so strips neither overlap nor leave gaps.
    const float x0 = std::round(r.x);
    const float x1 = std::round(r.x + r.w);
    // Room enough: widths here are below 256, which after rounding needs at most 18 strips. A 40
    // pixel wide rectangle at x = 10 becomes strips of 15, 15 and 10.
    SDL_FRect strips[32];
    int n = 0;
    for (float x = x0; x < x1; x += kStrip)
        strips[n++] = SDL_FRect{x, r.y, std::min(kStrip, x1 - x), r.h};
    SDL_RenderFillRectsF(renderer_, strips, n);
}

// The blend mode is set on each flush because the rectangles drawn in between may have changed it.
void BatchPainter::flush() {
    if (batch_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr,
                       0);
    batch_.clear();
}

}  // namespace nal
