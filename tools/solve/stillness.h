#pragma once
// How long a quick player stands still in a room: the longest stretch of a
// stored run in which the player stays within a small box around where the
// stretch began. A room that holds the player until a door opens with the
// voice shows up here as dead waiting, which a room should not have.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace nal::solve {

// Half the side of the box, world units (a cell is one unit): rocking in
// place, a settling landing or floating in a field stays inside it.
inline constexpr float kStillHalfSide = 1.5f;

struct PlayerSample {
    float x = 0.0f;
    float y = 0.0f;
};

// The longest still stretch of samples taken every frame_time seconds, in
// seconds: from a sample to the last before one that leaves the box around it.
double longest_still_seconds(const std::vector<PlayerSample>& samples, double frame_time);

// The player's centre after every frame of level's stored run in which the
// player is in play, played from the level's start; nullopt without a run.
std::optional<std::vector<PlayerSample>> stored_run_samples(std::int32_t level,
                                                            const std::filesystem::path& replays);

}  // namespace nal::solve
