#pragma once
// The names of the keys the game keeps in the stored settings, for the
// progress store that writes them and the map texts that show them. The
// rules binding them are the progress store's (game/progress_store.h).
#include <cstdint>
#include <string>

namespace nal {

namespace stored_key {
inline constexpr const char* total_start = "total_start";
inline constexpr const char* current_level = "current_level";
inline constexpr const char* iteration_time = "iteration_time";
inline constexpr const char* total_time = "total_time";
inline constexpr const char* iterations = "iterations";
inline constexpr const char* language = "language";
inline constexpr const char* reset_count = "reset_count";
inline constexpr const char* did_ask_for_rating = "did_ask_for_rating";
// "level_<n>_try": deaths stored for level n (n in decimal, no leading zeros).
std::string level_try(std::int32_t n);
// "level_<n>_best_time": the fastest exit from level n, milliseconds.
std::string level_best_time(std::int32_t n);
// "level_<n>_time": the last exit from level n while it was the furthest.
std::string level_time(std::int32_t n);
}  // namespace stored_key

}  // namespace nal
