/*
 * Reads and writes the player's counters, times and language as keyed values in SettingsStore.
 * Nothing is cached here, so each read sees what the store holds now. Try counts and durations are
 * read through two helpers that turn damaged values into defaults, while the progress level is
 * read raw and repaired by a separate call. The methods that record a start, an exit or a death
 * write their values first and flush last, so one flush carries the whole event.
 */
#include "game/progress_store.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "presentation/volume_levels.h"

namespace nal {

namespace {
// Stored counts and durations come from a file anyone may have edited: a
// negative count or a negative, infinite or NaN duration reads as none.
std::int32_t stored_count(const SettingsStore& s, const std::string& key) {
    // A stored -3 reads as 0; the stored value itself is not corrected.
    return std::max(s.get_int(key, 0), 0);
}
// The caller picks what "none" is: 0 for running totals, -1 for best times. isfinite turns away
// NaN and both infinities.
double stored_duration(const SettingsStore& s, const std::string& key, float none) {
    const float v = s.get_float(key, none);
    return std::isfinite(v) && v >= 0.0f ? static_cast<double>(v) : static_cast<double>(none);
}
}  // namespace

std::int32_t ProgressStore::count_launch() {
    const std::int32_t count =
        saturating_increment(stored_count(settings_, stored_key::total_start));
    settings_.set_int(stored_key::total_start, count);
    return count;
}

StoredCounters ProgressStore::read_counters() const {
    StoredCounters c;
    // Raw: start-up repairs a level outside the catalogue (and says so).
    c.current_level = settings_.get_int(stored_key::current_level, 0);
    // Stored as 32-bit floats; widened to the controller's doubles.
    c.iteration_time = stored_duration(settings_, stored_key::iteration_time, 0.0f);
    c.total_time = stored_duration(settings_, stored_key::total_time, 0.0f);
    c.iterations = stored_count(settings_, stored_key::iterations);
    return c;
}

std::string ProgressStore::language() const {
    return settings_.get_string(stored_key::language, "");
}

void ProgressStore::store_language(const std::string& code) {
    settings_.set_string(stored_key::language, code);
}

// Unclamped, so a damaged save can give a level outside the catalogue until repair_progress_level
// has run.
std::int32_t ProgressStore::progress_level() const {
    return settings_.get_int(stored_key::current_level, 0);
}

std::int32_t ProgressStore::repair_progress_level(std::int32_t stored, std::int32_t level_count) {
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs its bounds in order
    // even for an empty catalogue. With 30 levels, a stored 42 becomes 29 and a stored -1 becomes
    // 0.
    const std::int32_t repaired = std::clamp(stored, 0, std::max(level_count - 1, 0));
    if (repaired != stored) {
        log_warning("the stored progress level ", stored, " is not a level (they run from 0 to ",
                    level_count - 1, "): resuming at level ", repaired);
        settings_.set_int(stored_key::current_level, repaired);
    }
    return repaired;
}

void ProgressStore::record_level_start(std::int32_t level) {
    // Replaying level 3 with 7 stored writes 7 again, so progress is not lost.
    settings_.set_int(stored_key::current_level, std::max(level, progress_level()));
    settings_.flush();
}

std::int32_t ProgressStore::level_tries(std::int32_t n) const {
    return stored_count(settings_, stored_key::level_try(n));
}

double ProgressStore::best_time(std::int32_t n) const {
    // -1 rather than 0, so that a missing time can be told from a real one.
    return stored_duration(settings_, stored_key::level_best_time(n), -1.0f);
}

void ProgressStore::record_exit(std::int32_t level, std::int32_t stored_progress, double duration,
                                double total_iteration_time, double total_game_time) {
    const auto attempt = static_cast<float>(duration);
    const std::string best_key = stored_key::level_best_time(level);
    // A level without a best time yet (or with a damaged one) takes this
    // attempt's.
    const double best = best_time(level);
    // The negative case is split off because min would keep the -1 for good. With a best of 5200,
    // an attempt of 4800 stores 4800 and one of 6000 leaves 5200. Both sides are compared as
    // floats, the precision they are stored in.
    settings_.set_float(best_key,
                        best < 0.0 ? attempt : std::min(attempt, static_cast<float>(best)));
    // Replays of levels below the furthest one skip this block, so only their best time can
    // change.
    if (stored_progress <= level) {
        settings_.set_float(stored_key::level_time(level), attempt);
        settings_.set_float(stored_key::iteration_time, static_cast<float>(total_iteration_time));
        settings_.set_float(stored_key::total_time, static_cast<float>(total_game_time));
    }
    settings_.flush();
}

void ProgressStore::record_death(std::int32_t level, std::int32_t stored_progress,
                                 std::int32_t level_iteration, std::int32_t current_iteration) {
    if (stored_progress <= level) {
        // The new counts come from the caller's counters, not from the stored ones, which are
        // overwritten.
        settings_.set_int(stored_key::level_try(level), saturating_increment(level_iteration));
        settings_.set_int(stored_key::iterations, saturating_increment(current_iteration));
    }
    settings_.flush();
}

// Whatever must survive is read before delete_all and written back after it. The progress level is
// not among these, so it reads as 0 afterwards.
void ProgressStore::reset_game(std::int32_t current_level) {
    const std::int32_t did_ask = settings_.get_int(stored_key::did_ask_for_rating, 0);
    const std::int32_t resets = settings_.get_int(stored_key::reset_count, 0);
    const std::string language = settings_.get_string(stored_key::language, "");
    // The player's volume is a setting of the desktop, not progress: it stays.
    const bool had_volume = settings_.has_key(volume_key::music);
    const VolumeLevels volume = load_volume_levels(settings_);
    settings_.delete_all();
    if (had_volume) store_volume_levels(settings_, volume);
    settings_.set_int(stored_key::did_ask_for_rating, did_ask);
    // With 2 resets stored, a reset at level 5 stores 3 and one at level 0 stores 2 again.
    settings_.set_int(stored_key::reset_count,
                      current_level > 0 ? saturating_increment(resets) : resets);
    settings_.set_string(stored_key::language, language);
}

bool ProgressStore::flush() {
    return settings_.flush();
}

}  // namespace nal
