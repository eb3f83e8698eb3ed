/*
 * Tests a run by playing its presses with x negated in a game whose mirror setting is flipped.
 * check_mirror first sorts out levels that cannot be tested, then mirrored_run_wins swaps the
 * process-wide setup, replays the run and puts the setup back. No other game should be started
 * from that setup in between.
 */
#include "solve/mirror_check.h"

#include "levels/level_abstract.h"
#include "solve/game_setup.h"
#include "solve/playout.h"
#include "solve/replay_files.h"
#include "solve/search.h"

namespace nal::solve {

const char* mirror_check_name(MirrorCheck result) {
    switch (result) {
        case MirrorCheck::won:
            return "wins";
        case MirrorCheck::lost:
            return "LOSES";
        case MirrorCheck::never_mirrored:
            return "never mirrored";
        case MirrorCheck::no_replay:
            return "no run";
    }
    return "?";
}

std::vector<std::string> mirrored_presses(const std::vector<std::string>& presses) {
    std::vector<std::string> out;
    out.reserve(presses.size());
    for (const std::string& line : presses) {
        const ReplayPress p = parse_press_line(line);
        out.push_back(press_line(p.frame, -p.point.x, p.point.y));
    }
    return out;
}

bool mirrored_run_wins(std::int32_t level, const std::vector<std::string>& presses,
                       std::int64_t frames) {
    // This must be a copy: game_setup() returns a reference to the shared object, which
    // set_game_setup overwrites, so a reference would lose the value to put back.
    const GameSetup before = game_setup();
    GameSetup mirrored = before;
    mirrored.mirror = !before.mirror;
    set_game_setup(mirrored);
    const bool wins = replay_wins(level, mirrored_presses(presses), frames + kMirrorSlackFrames);
    set_game_setup(before);
    return wins;
}

MirrorCheck check_mirror(std::int32_t level, const std::filesystem::path& replays) {
    // Asked before the replay is read, so such a level reports never_mirrored even when it has no
    // stored run.
    if (level_definition(level)->cancel_mirror) return MirrorCheck::never_mirrored;
    const std::optional<StoredReplay> stored = read_replay(replay_path(replays, level));
    if (!stored) return MirrorCheck::no_replay;
    return mirrored_run_wins(level, stored->presses, stored->length_frames) ? MirrorCheck::won
                                                                            : MirrorCheck::lost;
}

}  // namespace nal::solve
