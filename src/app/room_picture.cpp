#include "app/room_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/headless_session.h"
#include "circuits/circuit_element.h"
#include "common/scene_names.h"
#include "construction/generate_level.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/contact_sheet.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/camera_fade.h"
#include "game/game.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"
#include "levels/room_file.h"
#include "player/show_text_on_here.h"

namespace nal {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// The latest creation or removal time a room is waited for (seconds on the
// level clock) when no --at is given; the catalogue's latest is 150 s.
constexpr double kLatestBuildTime = 300.0;
constexpr float kPixelsPerCell = 40.0f;
constexpr float kMinPixelsPerCell = 4.0f;
constexpr float kMaxPictureSide = 4096.0f;
constexpr float kMarginCells = 1.0f;  // empty cells around the map
// Labels: canvas units are a hundredth of a world unit; in front of every
// block and map text (those are at z -0.5 and -0.6).
constexpr float kLabelScale = 0.01f;
constexpr float kLabelFont = 34.0f;
constexpr float kLabelDepth = -1.5f;
constexpr Color kLabelText{0.05f, 0.05f, 0.1f, 1.0f};
constexpr Color kLabelPanel{1.0f, 1.0f, 0.75f, 0.9f};

bool inside(const GameObject& o, const GameObject* ancestor) {
    for (const GameObject* p = &o; p != nullptr; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Everything drawn that is not the room: screen canvases (HUD, menus,
// subtitles), the fade, the guide lines and the player's touch-code label.
void hide_all_but_the_room(Scene& scene, const GameObject* root) {
    for (Component* c : scene.components()) {
        if (c == nullptr) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!canvas->world_space || !inside(canvas->game_object(), root))
                canvas->set_enabled(false);
        } else if (dynamic_cast<CameraFade*>(c) != nullptr) {
            c->set_enabled(false);
        } else if (dynamic_cast<LineRenderer*>(c) != nullptr) {
            if (!inside(c->game_object(), root)) c->set_enabled(false);
        }
    }
}

std::string circuit_text(const CircuitList& circuits) {
    std::string s;
    for (std::size_t i = 0; i < circuits.size(); ++i)
        s += (i ? "," : "") + std::to_string(circuits[i]);
    return s;
}

// A small tag at the top-left corner of the device's cell.
void add_label(Scene& scene, const Vec3& at, const std::string& label) {
    GameObject& canvas_object = scene.create_object("CircuitLabel");
    canvas_object.transform().set_local_position(Vec3(at.x - 0.48f, at.y + 0.48f, kLabelDepth));
    canvas_object.transform().set_local_scale(Vec3(kLabelScale));
    auto& canvas = canvas_object.add_component<Canvas>();
    canvas.world_space = true;
    canvas.size = Vec2(200.0f, 60.0f);

    GameObject& panel_object = scene.create_object("CircuitLabelPanel", &canvas_object);
    panel_object.transform().set_local_position(Vec3(0.0f, 0.0f, 1.0f));  // just behind the text
    auto& panel = panel_object.add_component<Image>();
    panel.color = kLabelPanel;
    panel.rect().pivot = Vec2(0.0f, 1.0f);

    GameObject& text_object = scene.create_object("CircuitLabelText", &canvas_object);
    auto& text = text_object.add_component<Text>();
    text.text = label;
    text.font_size = kLabelFont;
    text.color = kLabelText;
    text.wrap = false;
    text.rect().pivot = Vec2(0.0f, 1.0f);
    text.rect().set_size(Vec2(400.0f, kLabelFont * 1.3f));
    panel.rect().set_size(Vec2(text.preferred_width() + 8.0f, text.preferred_height()));
    text_object.transform().set_local_position(Vec3(4.0f, 0.0f, 0.0f));
}

int label_devices(Scene& scene, GameObject& root) {
    int labels = 0;
    // Devices carry their circuits on their top object, a direct child of the root.
    for (const auto& child : root.children()) {
        if (!child->active_in_hierarchy()) continue;
        const auto* device = child->get_component<CircuitElement>();
        if (device == nullptr || !device->circuits || device->circuits->empty()) continue;
        add_label(scene, child->transform().position(), circuit_text(*device->circuits));
        ++labels;
    }
    return labels;
}

// Map texts that type themselves out or wait for the player are shown
// whole, as they read once revealed: the picture is of the room's content,
// not of one moment of its reveal.
void reveal_texts(GameObject& root) {
    for (const auto& child : root.children()) {
        auto* reveal = child->get_component<ShowTextOnHere>();
        if (reveal == nullptr) continue;
        reveal->set_enabled(false);
        GameObject* canvas = child->find_child("Canvas");
        if (canvas == nullptr) continue;
        canvas->set_active(true);
        GameObject* text_object = canvas->find_child("Text");
        Text* text = text_object != nullptr ? text_object->get_component<Text>() : nullptr;
        // Once its clock runs the component holds the full text; before, the
        // display still has it as the builder painted it.
        if (text != nullptr && !reveal->text.empty()) text->set_text(reveal->text);
    }
}

GenerateLevel* builder_of(Scene& scene) {
    GameObject* root = scene.find(kLevelRootName);
    return root != nullptr ? root->get_component<GenerateLevel>() : nullptr;
}

}  // namespace

Rgba8 RoomPicture::at(float x, float y) const {
    const PixelSize size = target->size();
    const float px = (x - centre.x) * pixels_per_unit + static_cast<float>(size.width) * 0.5f;
    const float py = (y - centre.y) * pixels_per_unit + static_cast<float>(size.height) * 0.5f;
    return target->pixel(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

RoomPicture draw_room_picture(const RoomPictureRequest& request) {
    const std::int32_t number = request.level.value_or(kRoomSlot);
    HeadlessSessionOptions options;
    options.seed = 0;
    options.stats_url = "";  // a picture reports nothing
    options.frame_time = kFrameTime;
    options.level = number;
    options.room = request.room;
    // The game mirrors a level when its number plus the offset is odd: the
    // picture shows the room as written unless asked for the other way.
    options.direction = (number % 2 == 1 ? 1 : 0) ^ (request.mirror ? 1 : 0);
    HeadlessSession session(options, std::nullopt);
    Scene& scene = session.scene();

    const double until = request.at.value_or(kLatestBuildTime);
    const auto frames = static_cast<std::int64_t>(std::ceil((until + 10.0) / kFrameTime));
    GenerateLevel* builder = nullptr;
    for (std::int64_t f = 0; f < frames; ++f) {
        session.step();
        builder = builder_of(scene);
        if (builder == nullptr) continue;
        if (request.at ? builder->loadtime >= *request.at : builder->level_loaded) break;
        builder = nullptr;
    }
    if (builder == nullptr)
        throw std::runtime_error(
            request.at
                ? "the level clock never reached " + std::to_string(*request.at) + " s"
                : "the room was not built within " + std::to_string(kLatestBuildTime) + " s");

    // One more frame lets the text panels fit the whole texts.
    reveal_texts(builder->game_object());
    session.step();
    builder = builder_of(scene);
    if (builder == nullptr) throw std::runtime_error("the room ended while it was drawn");

    Game& game = *scene.find(kLevelName)->get_component<Game>();
    LevelAbstract room = *game.levels.at(static_cast<std::size_t>(game.current_level));
    room.parseLevel();

    RoomPicture picture;
    picture.mirrored = builder->current_level_mirror;
    GameObject& root = builder->game_object();
    hide_all_but_the_room(scene, &root);
    picture.labels = label_devices(scene, root);

    // Cells sit on whole coordinates; the map's columns run from -half_x.
    const auto half_x = static_cast<std::int32_t>(static_cast<float>(room.x) * 0.5f);
    const auto half_y = static_cast<std::int32_t>(static_cast<float>(room.y) * 0.5f);
    float cx = static_cast<float>(room.x - 1) * 0.5f - static_cast<float>(half_x);
    if (picture.mirrored) cx = -cx;
    const float cy = static_cast<float>(half_y) - static_cast<float>(room.y - 1) * 0.5f;
    const float w_cells = static_cast<float>(std::max(room.x, 1)) + 2.0f * kMarginCells;
    const float h_cells = static_cast<float>(std::max(room.y, 1)) + 2.0f * kMarginCells;
    const float ppu = std::max(
        kMinPixelsPerCell, std::min(kPixelsPerCell, kMaxPictureSide / std::max(w_cells, h_cells)));
    picture.centre = Vec2(cx, cy);
    picture.pixels_per_unit = ppu;
    const PixelSize size{static_cast<int>(std::lround(w_cells * ppu)),
                         static_cast<int>(std::lround(h_cells * ppu))};

    Camera* camera = Camera::main(scene);
    if (camera == nullptr) throw std::logic_error("the game scene has no main camera");
    const Vec3 eye = camera->transform().position();
    camera->transform().set_position(Vec3(cx, cy, eye.z));
    camera->orthographic_size = static_cast<float>(size.height) / (2.0f * ppu);
    camera->aspect_override.reset();

    picture.target = std::make_unique<SoftwareTarget>(size);
    picture.target->draw(scene);
    session.engine().shutdown();
    return picture;
}

namespace {

RoomPictureRequest request_of(const CommandLine& options) {
    RoomPictureRequest r;
    if (!options.room.empty())
        r.room = RoomSource{options.room, load_room_file(options.room), false};
    else
        r.level = options.level;
    r.mirror = options.mirror;
    r.at = options.picture_at;
    if (r.level) {
        const std::size_t count = numbered_catalogue().size();
        if (static_cast<std::size_t>(*r.level) >= count)
            throw std::runtime_error("there is no level " + std::to_string(*r.level) +
                                     " (levels run from 0 to " + std::to_string(count - 1) + ")");
    }
    return r;
}

}  // namespace

int run_room_picture(const CommandLine& options) {
    // The game's info lines (its statistics report) are no use here.
    set_log_threshold(LogLevel::warning);
    const RoomPicture picture = draw_room_picture(request_of(options));
    if (!picture.target->save_png(options.room_picture)) {
        std::fprintf(stderr, "nal: cannot write the picture %s\n", options.room_picture.c_str());
        return 1;
    }
    return 0;
}

int run_chapter_sheet(const CommandLine& options) {
    set_log_threshold(LogLevel::warning);
    const LevelList levels = numbered_catalogue();
    ContactSheet sheet;
    for (const auto& level : levels) {
        if (level->part_no != *options.chapter_sheet) continue;
        RoomPictureRequest r;
        r.level = level->level_no;
        r.mirror = options.mirror;
        const RoomPicture picture = draw_room_picture(r);
        sheet.add(*picture.target, "level " + std::to_string(level->level_no));
    }
    if (sheet.empty()) {
        std::fprintf(stderr, "nal: there is no chapter %d (chapters run from 0 to %d)\n",
                     static_cast<int>(*options.chapter_sheet), static_cast<int>(kChapterCount) - 1);
        return 2;
    }
    if (!sheet.save_png(options.chapter_sheet_file)) {
        std::fprintf(stderr, "nal: cannot write the contact sheet %s\n",
                     options.chapter_sheet_file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace nal
