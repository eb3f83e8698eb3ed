// The level clock: starting a level, the per-frame step, which pending
// elements are due, and the removal of timed objects.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "construction/element_types.h"
#include "construction/generate_level.h"
#include "construction/option_values.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_components.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"
#include "presentation/locale.h"

namespace nal {
namespace {

Text* text_of(Scene& scene, const char* name) {
    GameObject* object = scene.find(name);
    return object ? object->get_component<Text>() : nullptr;
}

std::string text_for(const Locale* language, const std::string& key) {
    return language ? language->GetText(key) : key;
}

// The elements whose `creation_time` has a number; the others are due at once.
// `creation_randomized` moves a cell's time later by r / 100 s, r drawn from
// [0, u * 100), on the cell's own copy of the options, so the other cells of
// the legend entry (and the entry itself) keep theirs.
void randomize_creation(Element& e, Random& random, const std::string& where) {
    const std::string* randomized = e.option("creation_randomized");
    if (!randomized || *randomized == "0") return;
    try {
        const std::int32_t u = integer_option("creation_randomized", *randomized);
        // Without a creation time the delay counts from 0: the catalogue
        // always gives both, and 0 is the time such an element would have.
        const std::string* created = e.option("creation_time");
        const float t = created ? decimal_option("creation_time", *created) : 0.0f;
        // In hundredths; held to the int range so an absurd value cannot overflow.
        const std::int64_t span = std::clamp<std::int64_t>(std::int64_t{u} * 100, 0, INT32_MAX);
        const std::int32_t r = random.range(0, static_cast<std::int32_t>(span));
        OptionMap& own = e.own_options();
        own["creation_time"] = format_decimal(t + static_cast<float>(r) / 100.0f);
        own["creation_randomized"] = "0";
    } catch (const std::invalid_argument& problem) {
        throw LevelBuildError(where + ": " + problem.what());
    }
}

}  // namespace

void GenerateLevel::InitLevel(LevelAbstract& level, bool mirror, float start_time,
                              std::int32_t level_id) {
    // 1. The language: set on the builder by whoever starts the level (the
    // controller's, see game/level_root.h).
    Text* level_text = text_of(scene(), "LevelText");
    Text* chapter_text = text_of(scene(), "ChapterText");
    // 2, 3. What is loading.
    if (level_text) level_text->set_text(text_for(language, "loading_predecessors"));
    if (chapter_text)
        chapter_text->set_text(text_for(language, "level") + " = " + std::to_string(level.part_no) +
                               "." + std::to_string(level.level_no));
    // 4. The all-players statistics of the level (see statistics_download).
    if (level_id >= 0 && statistics_download)
        start_coroutine(statistics_download(*this, level_id,
                                            level_text
                                                ? level_text->game_object().component_handle<Text>()
                                                : ComponentHandle<Text>(),
                                            language));
    // 5. Mirroring.
    current_level_mirror = mirror && !level.cancel_mirror;
    if (PhysicsWorld* physics = PhysicsWorld::of(scene()))
        physics->set_mirrored(current_level_mirror);
    // 8 (first, so that a refused level leaves nothing behind). Parse, and
    // refuse devices whose circuits do not suit them before anything is built.
    level_ = &level;
    level.parseLevel();
    for (const Element& e : level.elements) {
        if (!hands_circuits(e.type) || e.circuits->empty()) continue;
        if (const auto problem = check_circuits(e.type, *e.circuits))
            throw LevelBuildError(cell_label(e) + ": " + *problem);
    }
    current_level_elements = &level.elements;
    // 6. The backdrop.
    if (world) scene().instantiate(*world, Vec3(0.0f), kIdentityRotation, &game_object());
    // 7. The clock.
    loadtime = start_time;
    level_loaded = false;
    // 9. Nothing registered for removal yet.
    to_destroy_after.clear();
    to_destroy_after_time.clear();
    pending_due_.clear();
}

void GenerateLevel::update(double dt) {
    loadtime += static_cast<float>(dt);
    if (!level_loaded) InitiatingLevel();
    if (!to_destroy_after.empty()) TestDestroy();
}

void GenerateLevel::pass(std::vector<Element>& pending, std::vector<bool>& taken, bool first_pass) {
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Element& e = pending[i];
        if (first_pass) {
            randomize_creation(e, scene().random(), cell_label(e));
            pending_due_[i] = -std::numeric_limits<float>::infinity();
            if (const std::string* created = e.option("creation_time")) {
                try {
                    pending_due_[i] = decimal_option("creation_time", *created);
                } catch (const std::invalid_argument& problem) {
                    throw LevelBuildError(cell_label(e) + ": " + problem.what());
                }
            }
        }
        if (pending_due_[i] > loadtime) continue;
        taken[i] = true;
        build_element(e);
    }
}

void GenerateLevel::InitiatingLevel() {
    if (!current_level_elements || current_level_elements->empty()) {
        level_loaded = true;
        return;
    }
    std::vector<Element>& pending = *current_level_elements;
    std::vector<bool> taken(pending.size(), false);
    pass_player_.reset();
    pass_built_start_ = false;
    // The first pass reads each element's time just before deciding on it,
    // as building the earlier ones may draw from the same random source.
    const bool first_pass = pending_due_.size() != pending.size();
    if (first_pass) pending_due_.assign(pending.size(), 0.0f);
    try {
        pass(pending, taken, first_pass);
    } catch (...) {
        pending_due_.clear();  // a pass after a refused element reads every time again
        throw;
    }
    // A player built without its start lift is released at once; a lift
    // built in the same pass releases it when it has risen.
    if (GameObject* p = pass_player_.get(); p && !pass_built_start_)
        if (auto* mover = p->get_component<PlayerMover>()) mover->did_start = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!taken[i]) {
            if (kept != i) {
                pending[kept] = std::move(pending[i]);
                pending_due_[kept] = pending_due_[i];
            }
            ++kept;
        }
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(kept), pending.end());
    pending_due_.resize(kept);
}

void GenerateLevel::TestDestroy() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < to_destroy_after.size(); ++i) {
        GameObject* object = to_destroy_after[i].get();
        bool remove = object == nullptr;  // already gone some other way
        if (object) {
            const auto it = to_destroy_after_time.find(object->serial());
            if (it != to_destroy_after_time.end() && it->second < loadtime) {
                scene().destroy(*object);
                remove = true;
            }
        }
        if (!remove) to_destroy_after[kept++] = to_destroy_after[i];
    }
    to_destroy_after.resize(kept);
}

}  // namespace nal
