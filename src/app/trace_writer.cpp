/*
 * Turns the state of a scene into one line of JSON per frame. TraceWriter::write adds the frame's
 * time to its running clock, has trace_frame build the object, and appends it to the file.
 * trace_frame looks the objects up by name on each call and only reads them, so a scene without
 * its game still gives a line with the same keys, holding null, false, 0 or -1. The clock carries
 * over from line to line, so write has to be called once for each frame, in order.
 */
#include "app/trace_writer.h"

#include <algorithm>
#include <stdexcept>

#include "circuits/circuit_manager.h"
#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/game.h"
#include "game/level_root.h"
#include "player/player_mover.h"

namespace nal {

namespace {

using json = nlohmann::ordered_json;

// The objects the play loop shows and hides, and the subtitles line.
constexpr const char* kVisibleNames[] = {
    "LevelText",           "ChapterText",     "LevelTimeText", "IterationTimeText",
    "TotalTimeText",       "LevelTextBg",     "ChapterTextBg", "LevelTimeTextBg",
    "IterationTimeTextBg", "TotalTimeTextBg", "MenuText",      "RetryText",
    "MenuButton",          "RetryButton",     "TouchCodeText", "TouchCodeTextBg",
    "LinePlayerCode",      "LinePlayerExit",  "SubtitlesText",
};

void collect_texts(const GameObject& object, json& texts) {
    // A name is taken only when a Text is found, so an earlier namesake without one does not block
    // a later one. Children are walked even when their parent is skipped.
    if (!object.name().empty() && !texts.contains(object.name())) {
        if (const Text* text = object.get_component<Text>()) texts[object.name()] = text->text;
    }
    for (const auto& child : object.children()) collect_texts(*child, texts);
}

json player_json(const Game& game) {
    GameObject* body = game.player.get();
    // With no player object this becomes a JSON null rather than an object with made-up values.
    if (!body) return nullptr;
    json p;
    const Vec3 at = body->transform().position();
    p["x"] = at.x;
    p["y"] = at.y;
    Vec3 v(0.0f);
    if (const RigidBody* rb = body->get_component<RigidBody>()) v = rb->velocity();
    p["vx"] = v.x;
    p["vy"] = v.y;
    const PlayerMover* mover = body->get_component<PlayerMover>();
    p["is_dead"] = mover && mover->is_dead;
    p["did_finish"] = mover && mover->did_finish;
    p["did_start"] = mover && mover->did_start;
    p["collisions"] = mover ? mover->collisions : 0;
    return p;
}

}  // namespace

bool trace_visible(const Scene& scene, const std::string& name) {
    const GameObject* object = scene.find(name);
    if (!object || !object->active_in_hierarchy()) return false;
    // The first component found in this order decides: an object with a disabled Text and an
    // enabled Image counts as hidden.
    if (const auto* c = object->get_component<Text>()) return c->enabled();
    if (const auto* c = object->get_component<Image>()) return c->enabled();
    if (const auto* c = object->get_component<LineRenderer>()) return c->enabled();
    if (const auto* c = object->get_component<UiButton>()) return c->enabled();
    return true;  // a plain holder object: shown with its hierarchy
}

nlohmann::ordered_json trace_frame(const Scene& scene, std::int64_t frame,
                                   double seconds_since_launch) {
    json line;
    line["frame"] = frame;
    line["time"] = seconds_since_launch;
    const GameObject* level = scene.find(kLevelName);
    const Game* game = level ? level->get_component<Game>() : nullptr;
    line["current_level"] = game ? game->current_level : -1;
    line["inGame"] = game && game->inGame;
    line["fadingIn"] = game && game->fadingIn;
    line["fadingOut"] = game && game->fadingOut;
    line["paused"] = game && game->paused;
    line["level_duration"] = game ? game->level_duration : 0.0;
    line["player"] = game ? player_json(*game) : json(nullptr);

    line["circuit_states"] = nullptr;
    if (const GameObject* root = scene.find(kLevelRootName)) {
        // Empty until the manager has started: no counts yet, so null.
        const auto* circuits = root->get_component<CircuitManager>();
        if (circuits && !circuits->circuit_states.empty())
            line["circuit_states"] = circuits->circuit_states;
    }

    // Starting from an object rather than a default json makes a scene without texts print {} and
    // not null.
    json texts = json::object();
    for (const auto& root : scene.roots()) collect_texts(*root, texts);
    line["texts"] = std::move(texts);

    json visible = json::object();
    for (const char* name : kVisibleNames) visible[name] = trace_visible(scene, name);
    line["visible"] = std::move(visible);
    return line;
}

// Binary mode keeps each line end a single '\n' on every platform; trunc drops what an earlier run
// left in the file.
TraceWriter::TraceWriter(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the trace file '" + path + "'");
}

void TraceWriter::write(const Scene& scene, std::int64_t frame, double frame_time) {
    // The engine caps a frame's delta the same way, so this is the game's clock.
    seconds_ += std::min(frame_time, kMaxFrameTime);
    // dump() without an indent escapes line breaks inside texts, so a frame stays on one line. The
    // time already includes this frame: two frames of 0.01 s, if under the cap, are stamped 0.01
    // and 0.02.
    out_ << trace_frame(scene, frame, seconds_).dump() << '\n';
}

}  // namespace nal
