/*
 * Builds the per-level setting keys by putting the level number between fixed parts, so level 12
 * gives "level_12_try".
 */
#include "common/stored_keys.h"

namespace nal {

namespace stored_key {
std::string level_try(std::int32_t n) {
    return "level_" + std::to_string(n) + "_try";
}
std::string level_best_time(std::int32_t n) {
    return "level_" + std::to_string(n) + "_best_time";
}
std::string level_time(std::int32_t n) {
    return "level_" + std::to_string(n) + "_time";
}
}  // namespace stored_key

}  // namespace nal
