#pragma once
// Inside the frame renderer: the frame's items in screen pixels (SDL's
// convention here: origin top-left, y down), their triangles in one vertex
// array, and the batching that hands runs of triangles to SDL in one call.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/canvas_view.h"

namespace nal {

class Text;
class Image;

struct DrawItem {
    enum class Kind { geometry, text, textured };
    Kind kind = Kind::geometry;
    float depth = 0.0f;
    std::uint32_t seq = 0;
    // geometry: a range of DrawList::vertices
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    // geometry: a range of DrawList::rects (axis-aligned fills, the fast path)
    std::uint32_t rect_first = 0;
    std::uint32_t rect_count = 0;
    bool translucent = false;
    // text and textured images
    const Text* text = nullptr;
    const Image* image = nullptr;
    CanvasView view = CanvasView::world_default();
    int clip = -1;  // index into DrawList::clips, -1: none
};

struct RectFill {
    SDL_FRect rect;
    SDL_Color color;
};

class DrawList {
  public:
    std::vector<SDL_Vertex> vertices;
    std::vector<RectFill> rects;
    std::vector<DrawItem> items;
    std::vector<SDL_Rect> clips;

    void clear();
    // Starts a geometry item; the shapes added until the next begin belong to it.
    void begin_geometry(float depth, int clip = -1);
    // A convex polygon, filled (points in order, either winding).
    void fill_polygon(const Vec2* points, int n, const Color& color);
    // The polygon's edges, drawn inside it, thickness in pixels.
    void stroke_polygon(const Vec2* points, int n, const Color& color, float thickness);
    void fill_disc(const Vec2& center, float radius, const Color& color);
    void stroke_disc(const Vec2& center, float radius, const Color& color, float thickness);
    void line(const Vec2& a, const Vec2& b, const Color& color, float thickness);
    // Axis-aligned rectangles (most walls and panels) go to SDL as plain
    // rectangle fills, which the software renderer does far faster than
    // triangles. False when the polygon is not such a rectangle.
    bool fill_axis_rect(const Vec2* quad, const Color& color);
    void stroke_axis_rect(const Vec2* quad, const Color& color, float thickness);
    void add_item(DrawItem item);

    // Pixels of the soft rim that shapes get outside their edges: the rim
    // fades from the shape's colour to nothing, so tilted edges, lines and
    // discs are drawn anti-aliased.
    static constexpr float kFeather = 1.0f;

  private:
    void triangle(const Vec2& a, const Vec2& b, const Vec2& c, const SDL_Color& color);
    void shaded_triangle(const Vec2& a, const Vec2& b, const Vec2& c, const SDL_Color& ca,
                         const SDL_Color& cb, const SDL_Color& cc);
    // The soft rim outside a convex polygon's edges.
    void feather(const Vec2* points, int n, const Color& color);
    void note_color(const Color& color);
    std::uint32_t next_seq_ = 0;
};

// Hands the items to SDL in order, batching consecutive triangles.
class BatchPainter {
  public:
    BatchPainter(SDL_Renderer* renderer, const DrawList& list, bool software)
        : renderer_(renderer), list_(list), software_(software) {}
    void geometry(const DrawItem& item);
    void flush();
    void set_clip(int clip);
    // A rectangle of the list not to fill (the frame was cleared to it).
    void skip_rect(std::uint32_t index) { skipped_rect_ = index; }

  private:
    void fill_rect(const SDL_FRect& r);
    SDL_Renderer* renderer_;
    const DrawList& list_;
    std::vector<SDL_Vertex> batch_;
    bool translucent_ = false;
    int clip_ = -1;
    bool software_;
    std::uint32_t skipped_rect_ = ~std::uint32_t{0};
};

int circle_segments(float radius_pixels);

}  // namespace nal
