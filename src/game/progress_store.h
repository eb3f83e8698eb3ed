#pragma once
// The player's progress on the device, kept in the stored settings. This is
// the one place that writes the stored keys (named in common/stored_keys.h)
// and keeps the rules that bind them:
//
// - "current_level" (the furthest level reached) only grows, except through
//   the game reset;
// - try counts, "iterations", "iteration_time", "total_time" and a level's
//   last time change only while the attempt's level is the furthest reached
//   (stored progress S <= that level); replays of earlier levels leave them;
//   the best time is the exception, as every exit may lower it;
// - durations are doubles in memory and 32-bit floats in the store.
//
// Flushes happen when a level starts (after "current_level") and at the end
// of every attempt. Launch counting, the language switch and the reset do
// not flush; the next flush carries them. Reads never create keys.
#include <climits>
#include <cstdint>
#include <string>

#include "common/stored_keys.h"

namespace nal {

class SettingsStore;

// One more of a stored counter, stopping at the largest 32-bit count instead
// of wrapping negative.
constexpr std::int32_t saturating_increment(std::int32_t count) {
    return count == INT32_MAX ? count : count + 1;
}

// The counters start-up restores (all milliseconds or counts).
struct StoredCounters {
    std::int32_t current_level = 0;
    double iteration_time = 0.0;
    double total_time = 0.0;
    std::int32_t iterations = 0;
};

class ProgressStore {
  public:
    explicit ProgressStore(SettingsStore& settings) : settings_(settings) {}

    // Counts one more launch; returns the new count.
    std::int32_t count_launch();
    StoredCounters read_counters() const;

    // The stored language code, "" when none was chosen.
    std::string language() const;
    void store_language(const std::string& code);

    // The stored progress level S (default 0).
    std::int32_t progress_level() const;
    // A stored progress level outside the catalogue's 0 to level_count - 1
    // (an old or damaged save) is set to the nearest level there, with a log
    // line, so that the furthest-level rules work again. Returns the level
    // to resume at.
    std::int32_t repair_progress_level(std::int32_t stored, std::int32_t level_count);
    // A level starts: the progress level becomes the larger of the two, and
    // the store is flushed.
    void record_level_start(std::int32_t level);

    std::int32_t level_tries(std::int32_t n) const;
    // The best time of level n, or -1 when it has none yet.
    double best_time(std::int32_t n) const;

    // An exit from `level` after `duration` ms, with the totals already
    // including this attempt; stored_progress is S as the frame read it.
    void record_exit(std::int32_t level, std::int32_t stored_progress, double duration,
                     double total_iteration_time, double total_game_time);
    // A death (or retry) on `level`, with the counters as they were before it.
    void record_death(std::int32_t level, std::int32_t stored_progress,
                      std::int32_t level_iteration, std::int32_t current_iteration);

    // The game reset: clears everything but the rating flag and the language,
    // and counts the reset when it happened past the first level.
    void reset_game(std::int32_t current_level);

    bool flush();

  private:
    SettingsStore& settings_;
};

}  // namespace nal
