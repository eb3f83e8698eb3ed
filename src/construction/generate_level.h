#pragma once
// The level builder, a component of the level root ("CircuitManager"). It
// turns the parsed elements of one level into scene objects under the root,
// on the level clock: InitLevel starts a level, each frame advances the clock
// by the frame time, builds the elements that have come due (a build pass)
// and removes built objects whose removal time has passed.
//
// Rules the build keeps:
// - one grid cell is one scene unit, the middle of the map is the origin; a
//   mirrored level negates x, reverses rotations and flips objects (texts are
//   never flipped, so they stay readable);
// - every option is written onto the copy before its components start, so
//   they see their level's values in their first step;
// - a level whose device circuits do not suit the devices is refused in
//   InitLevel, before anything is built (LevelBuildError).
//
// Units: loadtime and every creation and removal time are seconds on the
// level clock (32-bit floats, as the level text's decimals are read).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/statistics_records.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace nal {

class LevelAbstract;
class Locale;
class Text;
struct Element;

// Bad level content found while building: names the level and the cell.
class LevelBuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GenerateLevel : public Component {
  public:
    // Templates, set by the level-root template from the scene's table: the
    // backdrop, and one per template name of the element-type table
    // (element_types.h). A type whose template is missing from the scene
    // content is a content bug and throws when an element of it is built.
    const ObjectTemplate* world = nullptr;
    std::map<std::string, const ObjectTemplate*, std::less<>> templates;

    const Locale* language = nullptr;  // map texts; set before each level start
    float loadtime = 0.0f;             // the level clock, seconds
    bool level_loaded = false;         // every element has been built
    bool current_level_mirror = false;
    // The parsed level's own element list (not a copy): the pending elements.
    std::vector<Element>* current_level_elements = nullptr;
    // Built objects with a removal time, in build order.
    std::vector<ObjectHandle> to_destroy_after;
    // Removal time of each of them, keyed by the object's serial (a key that
    // cannot dangle once the object is gone; the times outlive the objects).
    std::map<std::uint64_t, float> to_destroy_after_time;
    ObjectHandle currentExit;  // the last "exit" built

    // The all-players statistics download of the level, started by InitLevel
    // with the level number, the "LevelText" display and the language table.
    // It arrives with the statistics client; while empty, nothing is fetched
    // and "LevelText" keeps its loading text.
    using StatisticsDownload =
        std::function<Task(GenerateLevel&, std::int32_t level_id, ComponentHandle<Text> level_text,
                           const Locale* language)>;
    StatisticsDownload statistics_download;
    // The all-players statistics downloaded for this level root (empty until
    // the download of its first level start has arrived).
    std::optional<GameServerData> game_data;

    // The per-frame step: clock, build pass while not loaded, removal check.
    void update(double dt) override;

    // Starts a level on this fresh builder (nothing is built until the first
    // per-frame step). Throws LevelFormatError for malformed level text and
    // LevelBuildError for devices whose circuits do not suit them.
    void InitLevel(LevelAbstract& level, bool mirror, float start_time, std::int32_t level_id);
    void SetLanguage(const Locale* _language) { language = _language; }
    // One build pass over the pending elements.
    void InitiatingLevel();
    // Builds the elements of pending that are due, marking them in taken.
    void pass(std::vector<Element>& pending, std::vector<bool>& taken, bool first_pass);
    // One removal check.
    void TestDestroy();
    // The map texts' clock for a time in milliseconds: "HH.MM.SS.mmm".
    std::string GetFormatedTime(float time) const;

    // The template an element type copies, or nullptr for a type the builder
    // does not know. Throws LevelBuildError for a known type whose template
    // the scene content lacks.
    const ObjectTemplate* template_for(const std::string& type) const;

    // Whether elements of the type are devices, which get their circuits.
    static bool hands_circuits(const std::string& type);

    // The level being built (null before InitLevel).
    const LevelAbstract* current_level() const { return level_; }

  private:
    // Builds one due element; returns the copy (nullptr for unknown types).
    GameObject* build_element(Element& e);
    std::string cell_label(const Element& e) const;

    LevelAbstract* level_ = nullptr;
    ObjectHandle pass_player_;  // the player built in the running pass
    bool pass_built_start_ = false;
    // When each pending element is due (level seconds; -infinity: at once),
    // in the order of current_level_elements: read, and randomized, in the
    // first pass only, so later frames parse no options.
    std::vector<float> pending_due_;
};

}  // namespace nal
