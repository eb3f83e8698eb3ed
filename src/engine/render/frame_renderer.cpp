/*
 * Draws a scene in two stages: it first collects everything to be shown, and only then issues SDL
 * calls. A Collector turns the running components into DrawItems in two lists, one for the world,
 * sorted far to near, and one for the screen canvases, left in tree order. The immediate-mode
 * operations are recorded as well, so a hash over all of it can tell whether the picture would
 * change before anything is painted. Painting then replays world, screen and recorded operations
 * in that order. The sorted orders are pointers into the lists, and text and textured items point
 * at live components, so neither may change or go away between collecting and painting.
 */
#include "engine/render/frame_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/gui_pass.h"
#include "engine/render/render_components.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {

// World to SDL pixels for one camera, without walking the camera's parent
// chain for every vertex.
struct WorldProjection {
    Vec2 eye{0.0f};
    float eye_z = 0.0f;
    // Also turns line widths and sphere radii from world units into pixels.
    float ppu = 1.0f;  // pixels per world unit
    Vec2 half_screen{0.0f};
    float height = 0.0f;

    // Only x and y matter here: the projection is orthographic, and z serves for depth tests and
    // sorting alone. With a height of 600, ppu 60 and half_screen.y 300, a point one unit above
    // the eye lands at 600 - (300 + 60) = 240, which is above the middle in SDL's downward y.
    Vec2 operator()(const Vec3& w) const {
        return Vec2(half_screen.x + (w.x - eye.x) * ppu,
                    height - (half_screen.y + (w.y - eye.y) * ppu));
    }
};

// Screen (bottom-left, y up) to SDL (top-left, y down).
Vec2 flip(const Vec2& p, float height) {
    return Vec2(p.x, height - p.y);
}

// Compares the bounding box of the points with the output, so it may keep a tilted shape that
// misses the screen but never rejects one whose points reach into it. A box that just touches the
// border is kept. Needs at least one point, since pts[0] is read first.
bool outside(const Vec2* pts, int n, float w, float h) {
    float lo_x = pts[0].x, hi_x = pts[0].x, lo_y = pts[0].y, hi_y = pts[0].y;
    for (int i = 1; i < n; ++i) {
        lo_x = std::min(lo_x, pts[i].x);
        hi_x = std::max(hi_x, pts[i].x);
        lo_y = std::min(lo_y, pts[i].y);
        hi_y = std::max(hi_y, pts[i].y);
    }
    return hi_x < 0.0f || hi_y < 0.0f || lo_x > w || lo_y > h;
}

template <class T>
bool drawn(const T& c) {
    return c.is_running();
}

}  // namespace

// Kept here so that the header needs no draw_list.h. Both lists live as long as the renderer, and
// each draw() clears and refills them.
struct FrameRenderer::Impl {
    DrawList world;
    DrawList screen;
};

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      cache_(std::make_unique<TextureCache>(renderer)),
      impl_(std::make_unique<Impl>()) {}

// Defined here and not in the header because the unique_ptr members can only be destroyed where
// TextureCache and Impl are complete types.
FrameRenderer::~FrameRenderer() = default;

PixelSize FrameRenderer::output_size() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

namespace {

// Appends the visible parts of the scene to one DrawList and counts them. It borrows the list and
// the stats, so both must outlive it. Shapes, lines and untextured images become finished pixel
// geometry right away, while texts and textured images are stored as pointers and resolved when
// painted.
class Collector {
  public:
    Collector(DrawList& list, PixelSize out, FrameStats& stats)
        : list_(list), out_(out), stats_(stats) {}

    void shape(const ShapeRenderer& r, const WorldProjection& proj, float near_clip,
               float far_clip) {
        const Mat4 m = r.transform().world_matrix();
        const Vec3 c = r.center;
        // The whole shape is sorted and tested by the depth of its centre, so a tilted shape is
        // never cut by a plane: it is either drawn in full or dropped.
        const float depth = (m * Vec4(c, 1.0f)).z - proj.eye_z;
        if (depth <= near_clip || depth > far_clip) {
            // Shapes past the far plane add to this counter too.
            ++stats_.skipped_near;
            return;
        }
        const float w = static_cast<float>(out_.width);
        const float h = static_cast<float>(out_.height);
        const Vec3 half = r.size * 0.5f;
        // Takes offsets from the centre in the shape's local space, on the plane z = c.z, through
        // the full world matrix, so rotation and scale are already in the resulting pixels.
        auto at = [&](float x, float y) {
            return proj(Vec3(m * Vec4(c.x + x, c.y + y, c.z, 1.0f)));
        };
        if (r.shape == ShapeRenderer::Shape::sphere) {
            const Vec3 s = r.transform().lossy_scale();
            // A sphere stays round under uneven scale by taking the largest axis; abs keeps a
            // mirrored scale from giving a negative radius. With size.x 2, scale (1, 3, 1) and ppu
            // 60 the radius is 1 * 3 * 60 = 180 pixels.
            const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
            const Vec2 centre = proj(Vec3(m * Vec4(c, 1.0f)));
            const float radius = half.x * scale * proj.ppu;
            const Vec2 box[2] = {centre - Vec2(radius), centre + Vec2(radius)};
            if (outside(box, 2, w, h)) return;
            // The item is opened only after the shape has passed the tests, because the fill and
            // outline calls that follow belong to the latest item begun.
            list_.begin_geometry(depth);
            list_.fill_disc(centre, radius, r.color);
            if (r.outline) list_.stroke_disc(centre, radius, r.outline_color, r.outline_pixels);
            ++stats_.world_items;
            return;
        }
        Vec2 pts[4];
        int n = 4;
        // A prism is drawn as a right triangle with its right angle at the lower left corner. Only
        // three points are set, so n must drop to 3 for the calls below.
        if (r.shape == ShapeRenderer::Shape::prism) {
            pts[0] = at(-half.x, -half.y);
            pts[1] = at(half.x, -half.y);
            pts[2] = at(-half.x, half.y);
            n = 3;
        } else {
            pts[0] = at(-half.x, -half.y);
            pts[1] = at(half.x, -half.y);
            pts[2] = at(half.x, half.y);
            pts[3] = at(-half.x, half.y);
        }
        if (outside(pts, n, w, h)) return;
        list_.begin_geometry(depth);
        // The n == 4 test has to come first, since fill_axis_rect takes a quad without a count. It
        // returns false for a rotated box, which then goes the polygon way, as does the triangle.
        if (n == 4 && list_.fill_axis_rect(pts, r.color)) {
            if (r.outline) list_.stroke_axis_rect(pts, r.outline_color, r.outline_pixels);
        } else {
            list_.fill_polygon(pts, n, r.color);
            if (r.outline) list_.stroke_polygon(pts, n, r.outline_color, r.outline_pixels);
        }
        ++stats_.world_items;
    }

    void line(const LineRenderer& l, const WorldProjection& proj, float near_clip, float far_clip) {
        const auto ends = l.world_points();
        // A line has a single depth, that of its midpoint: ends at z 2 and 6 seen from eye_z -10
        // give 4 + 10 = 14.
        const float depth = 0.5f * (ends[0].z + ends[1].z) - proj.eye_z;
        if (depth <= near_clip || depth > far_clip) {
            ++stats_.skipped_near;
            return;
        }
        list_.begin_geometry(depth);
        list_.line(proj(ends[0]), proj(ends[1]), l.color, l.width * proj.ppu);
        ++stats_.world_items;
    }

    // An interface tree: images and texts in tree order, clipped by lists.
    // depth_from_eye: world canvases sort by each element's depth; screen
    // canvases pass nothing and keep tree order.
    void canvas_tree(GameObject& o, const CanvasView& view, int clip, const WorldProjection* world,
                     float near_clip) {
        if (!o.active_in_hierarchy()) return;
        // A Canvas that is not running hides its whole subtree. Objects without a Canvas pass this
        // test.
        if (const Canvas* canvas = o.get_component<Canvas>(); canvas && !canvas->is_running())
            return;
        float depth = 0.0f;
        if (world) {
            depth = o.transform().position().z - world->eye_z;
            if (depth <= near_clip) {
                ++stats_.skipped_near;
                return;  // the whole branch sits on or before the camera
            }
        }
        // Lists clip only on screen canvases; in a world canvas their content is drawn unclipped.
        // This comes before the image and text below so that the list's own graphics are clipped
        // too.
        if (const auto* list = o.get_component<ScrollList>();
            list && list->is_running() && !world) {
            PixelBox box = rect_screen_box(list->rect(), view);
            // A nested list may show only what the outer one shows. The stored clip is in SDL's
            // y-down pixels and is turned back for the intersection: y 100 and height 200 on a 600
            // pixel screen become bottom 300 and top 500.
            if (clip >= 0) {
                const SDL_Rect& c = list_.clips[static_cast<std::size_t>(clip)];
                const float h = static_cast<float>(out_.height);
                box = box.intersect(
                    PixelBox{static_cast<float>(c.x), h - static_cast<float>(c.y + c.h),
                             static_cast<float>(c.x + c.w), h - static_cast<float>(c.y)});
            }
            const float h = static_cast<float>(out_.height);
            // The reference into clips above has gone out of scope by now, which matters because
            // push_back may move the array. The lower bound of 0 keeps an inverted box from giving
            // a negative width or height.
            list_.clips.push_back(SDL_Rect{
                static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(h - box.top)),
                std::max(0, static_cast<int>(std::ceil(box.right - box.left))),
                std::max(0, static_cast<int>(std::ceil(box.top - box.bottom)))});
            clip = static_cast<int>(list_.clips.size()) - 1;
        }
        if (const auto* image = o.get_component<Image>(); image && drawn(*image)) {
            // A texture needs its own draw call and so its own kind of item. A plain coloured
            // image becomes geometry and can be batched with its neighbours.
            if (image->texture) {
                DrawItem item;
                item.kind = DrawItem::Kind::textured;
                item.image = image;
                item.view = view;
                item.depth = depth;
                item.clip = clip;
                list_.add_item(item);
            } else {
                const auto corners = rect_world_corners(image->rect());
                Vec2 pts[4];
                for (int i = 0; i < 4; ++i)
                    pts[i] = flip(view.to_screen(corners[static_cast<std::size_t>(i)]),
                                  static_cast<float>(out_.height));
                list_.begin_geometry(depth, clip);
                if (!list_.fill_axis_rect(pts, image->color))
                    list_.fill_polygon(pts, 4, image->color);
            }
            count_item(world != nullptr);
        }
        // The text is added after the image, so on an object with both it lies over the image at
        // the same depth. Each of the two counts as one item.
        if (const auto* text = o.get_component<Text>();
            text && drawn(*text) && !text->text.empty()) {
            DrawItem item;
            item.kind = DrawItem::Kind::text;
            item.text = text;
            item.view = view;
            item.depth = depth;
            item.clip = clip;
            list_.add_item(item);
            count_item(world != nullptr);
        }
        for (const auto& child : o.children()) canvas_tree(*child, view, clip, world, near_clip);
    }

  private:
    void count_item(bool world) { ++(world ? stats_.world_items : stats_.interface_items); }

    DrawList& list_;
    PixelSize out_;
    FrameStats& stats_;
};

// Lines are placed in screen pixels with y up and flipped only when the target rectangle is built.
// The text itself is always drawn upright, since the copy takes no rotation.
void draw_text(SDL_Renderer* renderer, TextureCache& cache, const Text& t, const CanvasView& view,
               float screen_h) {
    const PixelBox box = rect_screen_box(t.rect(), view);
    const float scale = view.pixels_per_unit() * std::abs(t.transform().lossy_scale().y);
    if (scale <= 0.0f) return;
    const TextLayout& layout = t.layout();
    const float line_h = layout.line_height * scale;
    // Alignment moves the block as a whole. Three lines of 20 pixels in a box from 300 to 400
    // start at 400 for top, at 350 + 30 = 380 for middle and at 300 + 60 = 360 for bottom. Text
    // taller than its box runs over its edges.
    const float total = line_h * static_cast<float>(layout.lines.size());
    float top = box.top;  // screen y (up) of the first line's top
    if (t.v_align == Text::VAlign::middle) top = 0.5f * (box.top + box.bottom) + 0.5f * total;
    if (t.v_align == Text::VAlign::bottom) top = box.bottom + total;
    // Glyphs are made at a whole pixel size of at least 1, while the line spacing keeps the exact
    // scale: font size 24 at scale 1.3 is 31.2 and asks for 31.
    const int pixel_size = std::max(1, static_cast<int>(std::lround(t.font_size * scale)));
    for (const auto& line : layout.lines) {
        const CachedTexture tex = cache.text_line(line.text, pixel_size, t.color);
        if (tex.texture) {
            float x = box.left;
            const float w = static_cast<float>(tex.width);
            if (t.h_align == Text::HAlign::center) x = 0.5f * (box.left + box.right - w);
            if (t.h_align == Text::HAlign::right) x = box.right - w;
            // SDL keeps the modulation on the texture between copies, so it is set again for each
            // one.
            SDL_SetTextureColorMod(tex.texture, to_channel(t.color.r), to_channel(t.color.g),
                                   to_channel(t.color.b));
            SDL_SetTextureAlphaMod(tex.texture, to_channel(t.color.a));
            const SDL_Rect dst{static_cast<int>(std::lround(x)),
                               static_cast<int>(std::lround(screen_h - top)), tex.width,
                               tex.height};
            SDL_RenderCopy(renderer, tex.texture, nullptr, &dst);
        }
        // Outside the test above, so a line that yields no texture still takes up its height.
        top -= line_h;
    }
}

// Draws the image as a quad from its four projected corners, so a rotated image comes out rotated.
// The tint goes in through the vertex colours and leaves the cached texture's own state alone.
void draw_textured(SDL_Renderer* renderer, TextureCache& cache, const Image& image,
                   const CanvasView& view, float screen_h) {
    const CachedTexture tex = cache.texture(*image.texture);
    if (!tex.texture) return;
    const auto corners = rect_world_corners(image.rect());
    SDL_Color c{to_channel(image.color.r), to_channel(image.color.g), to_channel(image.color.b),
                to_channel(image.color.a)};
    // In SDL v grows downwards, so the first two corners take the bottom edge of the texture and
    // the last two the top edge.
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = flip(view.to_screen(corners[static_cast<std::size_t>(i)]), screen_h);
        v[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, c, uv[i]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex.texture, v, 4, indices, 6);
}

// A failed query counts as not software.
bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The rectangle the frame can be cleared to instead of filled: the first
// one drawn, when it is opaque, unclipped and covers the whole output (a
// room's backdrop). Clearing to its colour gives the same pixels, and the
// software renderer then fills the screen once instead of twice.
const RectFill* covering_rect(const DrawList& list, const std::vector<const DrawItem*>& order,
                              PixelSize out) {
    if (order.empty()) return nullptr;
    const DrawItem& first = *order.front();
    // Only the very first item qualifies, because anything drawn before the rectangle would be
    // wiped out by clearing instead. Later items are painted over the cleared colour just as they
    // would be over the fill.
    if (first.kind != DrawItem::Kind::geometry || first.translucent || first.clip >= 0 ||
        first.rect_count == 0)
        return nullptr;
    const RectFill& r = list.rects[first.rect_first];
    const bool covers = r.rect.x <= 0.0f && r.rect.y <= 0.0f &&
                        r.rect.x + r.rect.w >= static_cast<float>(out.width) &&
                        r.rect.y + r.rect.h >= static_cast<float>(out.height);
    return covers && r.color.a == 255 ? &r : nullptr;
}

// Replays the items in the given order. When cleared is passed it must point into this same list's
// rects, because its index is found by pointer subtraction.
void paint(SDL_Renderer* renderer, TextureCache& cache, const DrawList& list,
           const std::vector<const DrawItem*>& order, float screen_h,
           const RectFill* cleared = nullptr) {
    BatchPainter painter(renderer, list, is_software(renderer));
    if (cleared) painter.skip_rect(static_cast<std::uint32_t>(cleared - list.rects.data()));
    for (const DrawItem* item : order) {
        painter.set_clip(item->clip);
        if (item->kind == DrawItem::Kind::geometry) {
            painter.geometry(*item);
            continue;
        }
        // Text and textures go straight to SDL, so the triangles gathered so far have to go out
        // first or they would land on top of them.
        painter.flush();
        if (item->kind == DrawItem::Kind::text)
            draw_text(renderer, cache, *item->text, item->view, screen_h);
        if (item->kind == DrawItem::Kind::textured)
            draw_textured(renderer, cache, *item->image, item->view, screen_h);
    }
    // The last batch must go out before the clip is lifted, or it would be drawn unclipped.
    // Lifting it lets the next pass start without one.
    painter.flush();
    painter.set_clip(-1);
}

}  // namespace

namespace {

// FNV-1a over everything a frame's painting reads, to tell an unchanged
// frame from a changed one without painting it.
class Fingerprint {
  public:
    template <class T>
    void add(const T& value) {
        // The value is hashed as raw memory, so a type that owns storage elsewhere must not get
        // in: its pointers would be hashed and not its content. Strings have their own overload
        // for this reason.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&value, sizeof value);
    }
    void add(const std::string& s) {
        // The length goes in first, so that \"ab\" followed by \"c\" differs from \"a\" followed
        // by \"bc\".
        add(s.size());
        bytes(s.data(), s.size());
    }
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    // Never 0, because FrameRenderer uses 0 for having no last frame, which is how invalidate()
    // forces a repaint.
    std::uint64_t value() const { return h_ == 0 ? 1 : h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// Anything new that painting reads from an item has to be added here too, or a change to it will
// not trigger a repaint. Depth is left out because it only decides the order, and the items are
// hashed in that order.
void add_list(Fingerprint& f, const DrawList& list, const std::vector<const DrawItem*>& order) {
    f.add(order.size());
    for (const DrawItem* item : order) {
        f.add(item->kind);
        // The rectangle itself is hashed and not its index, since the index says nothing about
        // where the clip lies.
        if (item->clip >= 0) f.add(list.clips[static_cast<std::size_t>(item->clip)]);
        if (item->kind == DrawItem::Kind::geometry) {
            f.add(item->translucent);
            f.bytes(list.vertices.data() + item->first, item->count * sizeof(SDL_Vertex));
            f.bytes(list.rects.data() + item->rect_first, item->rect_count * sizeof(RectFill));
        } else if (item->kind == DrawItem::Kind::text) {
            const Text& t = *item->text;
            f.add(t.text);
            f.add(t.font_size);
            f.add(t.color);
            f.add(t.h_align);
            f.add(t.v_align);
            f.add(t.wrap);
            // Wrap, width and font size are hashed in place of the laid-out lines, so an unchanged
            // text costs no layout here.
            f.add(t.rect().size.x);
            f.add(rect_screen_box(t.rect(), item->view));
            f.add(item->view.pixels_per_unit() * std::abs(t.transform().lossy_scale().y));
        } else {
            const Image& image = *item->image;
            // The id and version stand for the texture's content; its pixels are not read.
            f.add(image.texture->id());
            f.add(image.texture->version());
            f.add(image.color);
            for (const Vec3& corner : rect_world_corners(image.rect()))
                f.add(item->view.to_screen(corner));
        }
    }
}

// The pointers lead into list.items, so nothing may be added to the list or cleared from it while
// the order is in use.
std::vector<const DrawItem*> in_order(const DrawList& list) {
    std::vector<const DrawItem*> order;
    order.reserve(list.items.size());
    for (const DrawItem& item : list.items) order.push_back(&item);
    return order;
}

}  // namespace

void FrameRenderer::draw(Scene& scene) {
    stats_ = {};
    const PixelSize out = output_size();
    const float screen_h = static_cast<float>(out.height);

    // The world, back to front.
    DrawList& world = impl_->world;
    world.clear();
    std::vector<const DrawItem*> world_order;
    // Without a main camera the world list stays empty, and the interface and the immediate-mode
    // pass are still drawn.
    Camera* camera = Camera::main(scene);
    if (camera) {
        camera->pixel_size = out;
        WorldProjection proj;
        const Vec3 eye = camera->transform().position();
        proj.eye = Vec2(eye.x, eye.y);
        proj.eye_z = eye.z;
        // orthographic_size is half the visible height in world units: size 5 on a 600 pixel
        // screen gives 60 pixels per unit. A size of zero or less falls back to 1 and avoids the
        // division.
        proj.ppu =
            camera->orthographic_size > 0.0f ? screen_h / (2.0f * camera->orthographic_size) : 1.0f;
        proj.half_screen = Vec2(static_cast<float>(out.width), screen_h) * 0.5f;
        proj.height = screen_h;
        const CanvasView world_view = CanvasView::world(*camera, out);
        Collector collect(world, out, stats_);
        std::vector<const Canvas*> world_canvases;
        for (Component* c : scene.components()) {
            if (!c || !c->is_running()) continue;
            if (auto* r = dynamic_cast<const ShapeRenderer*>(c)) {
                collect.shape(*r, proj, camera->near_clip, camera->far_clip);
            } else if (auto* l = dynamic_cast<const LineRenderer*>(c)) {
                collect.line(*l, proj, camera->near_clip, camera->far_clip);
            } else if (auto* canvas = dynamic_cast<const Canvas*>(c);
                       canvas && canvas->world_space) {
                const GameObject* parent = canvas->game_object().parent();
                // A canvas that sits under another one is reached by the walk through the outer
                // tree, so only outermost canvases are listed and none is drawn twice.
                if (!parent || !owning_canvas(*parent)) world_canvases.push_back(canvas);
            }
        }
        // Walked after the loop, so their items follow all shapes and lines in the list and lie
        // over them at equal depth.
        for (const Canvas* canvas : world_canvases)
            collect.canvas_tree(canvas->game_object(), world_view, -1, &proj, camera->near_clip);
        world_order = in_order(world);
        // Greater depth first, so nearer items paint over farther ones. The sort must be stable:
        // items of equal depth, such as an image and its text, rely on keeping the order in which
        // they were collected.
        std::stable_sort(world_order.begin(), world_order.end(),
                         [](const DrawItem* a, const DrawItem* b) { return a->depth > b->depth; });
    }

    // The interface, in canvas order and tree order.
    DrawList& screen = impl_->screen;
    screen.clear();
    Collector collect(screen, out, stats_);
    // No depth is used here: a null projection turns off the near test and leaves every depth at
    // 0.
    for (Canvas* canvas : screen_canvases(scene))
        collect.canvas_tree(canvas->game_object(), CanvasView::screen(*canvas, out), -1, nullptr,
                            0.0f);
    const std::vector<const DrawItem*> screen_order = in_order(screen);

    // The immediate-mode pass, over everything: run now, drawn in its turn.
    std::vector<GuiOp> gui;
    // Recording comes before the unchanged test, so the pass runs on every call to draw(), even
    // when nothing is painted, and its operations can be part of the hash.
    GuiPass recording(out, &gui);
    run_gui_pass(scene, recording);

    if (skip_unchanged) {
        Fingerprint f;
        f.add(out);
        f.add(background);
        add_list(f, world, world_order);
        add_list(f, screen, screen_order);
        f.add(gui.size());
        for (const GuiOp& op : gui) {
            f.add(op.rect);
            f.add(op.color);
            f.add(op.texture ? op.texture->id() : 0);
            f.add(op.texture ? op.texture->version() : 0);
        }
        painted_ = f.value() != last_fingerprint_;
        last_fingerprint_ = f.value();
        // Returns before any drawing call, so the renderer's target keeps what it had.
        if (!painted_) return;
    }
    painted_ = true;

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Points into world.rects, and paint() leaves out that rectangle because the clear below
    // already provides it.
    const RectFill* backdrop = camera ? covering_rect(world, world_order, out) : nullptr;
    if (backdrop)
        SDL_SetRenderDrawColor(renderer_, backdrop->color.r, backdrop->color.g, backdrop->color.b,
                               255);
    else
        SDL_SetRenderDrawColor(renderer_, to_channel(background.r), to_channel(background.g),
                               to_channel(background.b), 255);
    SDL_RenderClear(renderer_);
    if (camera) paint(renderer_, *cache_, world, world_order, screen_h, backdrop);
    paint(renderer_, *cache_, screen, screen_order, screen_h);
    GuiPass pass(out, renderer_, cache_.get());
    for (const GuiOp& op : gui) pass.draw(op);
    // Comes after the last use of a cached texture in this frame. A frame skipped above does not
    // get here.
    cache_->end_frame();
}

}  // namespace nal
