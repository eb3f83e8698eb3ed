/*
 * Plays a stored run back frame by frame into a list of positions, then measures the longest still
 * stretch in such a list. The sample vector is all that links the two steps. Frames out of play
 * leave no entry, so samples on either side of such a gap count as neighbours.
 */
#include "solve/stillness.h"

#include <cmath>

#include "solve/game_probe.h"
#include "solve/playout.h"
#include "solve/replay_files.h"

namespace nal::solve {

double longest_still_seconds(const std::vector<PlayerSample>& samples, double frame_time) {
    std::size_t longest = 0;  // frames
    for (std::size_t from = 0; from < samples.size();) {
        std::size_t last = from;
        while (last + 1 < samples.size() &&
               std::fabs(samples[last + 1].x - samples[from].x) < kStillHalfSide &&
               std::fabs(samples[last + 1].y - samples[from].y) < kStillHalfSide)
            ++last;
        // Counts steps, not samples: a stretch from sample 4 to sample 10 is 6 frames, and a lone
        // sample is 0.
        longest = std::max(longest, last - from);
        from = last + 1;
    }
    return static_cast<double>(longest) * frame_time;
}

std::optional<std::vector<PlayerSample>> stored_run_samples(std::int32_t level,
                                                            const std::filesystem::path& replays) {
    const std::optional<StoredReplay> stored = read_replay(replay_path(replays, level));
    if (!stored) return std::nullopt;
    std::vector<ReplayPress> presses;
    for (const std::string& line : stored->presses) presses.push_back(parse_press_line(line));
    Playout playout(level, presses);
    std::vector<PlayerSample> samples;
    for (std::int64_t frame = 1; frame <= stored->length_frames; ++frame) {
        playout.run_to(frame);
        const PlayerProbe p = probe_player(playout.scene());
        if (p.present && p.started && !p.dead && !p.finished) samples.push_back({p.x, p.y});
    }
    return samples;
}

}  // namespace nal::solve
