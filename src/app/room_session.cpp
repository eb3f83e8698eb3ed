#include "app/room_session.h"

#include <stdexcept>
#include <system_error>

#include "common/scene_names.h"
#include "content/game_scene.h"
#include "content/screen_canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_components.h"
#include "game/game.h"
#include "levels/level_abstract.h"
#include "levels/room_file.h"

namespace nal {

namespace {

// How often a watched file is looked at, in seconds of game time.
constexpr double kWatchInterval = 0.5;
constexpr Color kErrorColor{0.75f, 0.05f, 0.05f, 1.0f};

Game* find_game(Scene& scene) {
    GameObject* level = scene.find(kLevelName);
    return level != nullptr ? level->get_component<Game>() : nullptr;
}

}  // namespace

RoomPlayer& install_room(Scene& scene, std::shared_ptr<RoomSource> source, std::int32_t direction) {
    Game* game = find_game(scene);
    if (game == nullptr) throw std::logic_error("the scene has no game to play a room in");
    // A preset level also keeps start-up from restoring stored counters.
    game->current_level = kRoomSlot;
    game->i_direction = direction;
    auto& player = game->game_object().add_component<RoomPlayer>();
    player.source = std::move(source);
    return player;
}

void register_room_scene(Engine& engine, RoomSource source, std::int32_t direction) {
    auto shared = std::make_shared<RoomSource>(std::move(source));
    engine.register_scene(kGameSceneName, [shared, direction](Scene& scene) {
        build_game_scene(scene);
        install_room(scene, shared, direction);
    });
}

Game& RoomPlayer::game() const {
    return *game_object().get_component<Game>();
}

void RoomPlayer::start() {
    Game& g = game();
    // This runs after the game's own start-up has numbered its levels
    // (components start in the order they were added) and before its first
    // update starts a level.
    if (static_cast<std::size_t>(kRoomSlot) >= g.levels.size())
        throw std::logic_error("the room started before the game numbered its levels");
    const LevelAbstract& replaced = *g.levels[kRoomSlot];
    source->room->level_no = replaced.level_no;
    source->room->part_no = replaced.part_no;
    g.levels[kRoomSlot] = source->room;

    GameObject& canvas = make_screen_canvas(game_object(), "RoomErrorCanvas", 50);
    GameObject& text_object = scene().create_object(kRoomErrorText, &canvas);
    text_object.transform().set_local_position(
        Vec3(0.0f, kScreenCanvasHeight * 0.5f - 90.0f, 0.0f));
    auto& text = text_object.add_component<Text>();
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(Vec2(1200.0f, 200.0f));
    text.font_size = 22.0f;
    text.color = kErrorColor;
    text.h_align = Text::HAlign::center;
    error_text_ = text_object.handle();
    text_object.set_active(false);

    if (source->watch) {
        std::error_code ec;
        seen_time_ = std::filesystem::last_write_time(source->file, ec);
        seen_size_ = std::filesystem::file_size(source->file, ec);
    }
}

void RoomPlayer::update(double dt) {
    Game& g = game();
    // After the room's exit the game moves on to the next level: bring it
    // back to the room, which starts again as a first attempt. (A level
    // picked in the menu is left to play.)
    if (g.current_level == kRoomSlot + 1) g.current_level = kRoomSlot;
    if (!source->watch) return;

    since_check_ += dt;
    const bool attempt_ended = g.fadingOut && !was_fading_out_;
    was_fading_out_ = g.fadingOut;
    if (since_check_ >= kWatchInterval || attempt_ended) {
        since_check_ = 0.0;
        check_file();
    }
    // The attempt under way keeps the room it was built from; the next one
    // takes the new version.
    if (attempt_ended && pending_) {
        retired_.push_back(source->room);
        pending_->level_no = source->room->level_no;
        pending_->part_no = source->room->part_no;
        source->room = std::move(pending_);
        g.levels[kRoomSlot] = source->room;
        log_info("room: ", source->file.string(), " rebuilt");
    }
}

void RoomPlayer::check_file() {
    std::error_code time_error, size_error;
    const auto time = std::filesystem::last_write_time(source->file, time_error);
    const auto size = std::filesystem::file_size(source->file, size_error);
    if (!time_error && !size_error && time == seen_time_ && size == seen_size_) return;
    seen_time_ = time;
    seen_size_ = size;
    try {
        pending_ = load_room_file(source->file);
        if (!error_.empty()) log_info("room: ", source->file.string(), " reads well again");
        error_.clear();
    } catch (const RoomFileError& e) {
        pending_.reset();
        if (error_ != e.what()) log_warning("room: ", e.what());
        error_ = e.what();
    }
    show_error();
}

void RoomPlayer::show_error() {
    GameObject* object = error_text_.get();
    if (object == nullptr) return;
    if (auto* text = object->get_component<Text>())
        text->text = error_.empty() ? "" : error_ + "\n(the last good room stays in play)";
    object->set_active(!error_.empty());
}

}  // namespace nal
