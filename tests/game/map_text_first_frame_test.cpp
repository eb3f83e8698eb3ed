// What the frames of the real game scene leave to be drawn: a map text that
// types itself out, built by the level's timeline during play, is hidden
// from the very frame that builds it (never drawn in full first).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "game_scene_run.h"
#include "player/show_text_on_here.h"

namespace nal {
namespace {

class MapTextFirstFrame : public test::GameSceneRun {};

TEST_F(MapTextFirstFrame, ATextThatTypesItselfOutIsHiddenInTheFrameThatBuildsIt) {
    // The opening chapter's rooms, a few seconds each: their wall texts
    // appear on the timeline while the room is played.
    constexpr int kLevels = 14;
    constexpr int kFrames = 400;  // 8 s at 0.02 s
    int built_during_play = 0;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        open(level);
        std::set<const ShowTextOnHere*> seen;
        for (int f = 0; f < kFrames; ++f) {
            frame();
            for (Component* c : scene->components()) {
                const auto* reveal = dynamic_cast<const ShowTextOnHere*>(c);
                if (reveal == nullptr || !(reveal->animated || reveal->wait_player > 0.0f))
                    continue;
                if (seen.insert(reveal).second && f > 0) ++built_during_play;
                if (reveal->count > reveal->wait_player) continue;  // typing: shown
                const GameObject* canvas = reveal->game_object().find_child("Canvas");
                ASSERT_NE(canvas, nullptr);
                EXPECT_FALSE(canvas->active_in_hierarchy())
                    << "frame " << f << ": a text waiting to type itself out is drawn";
            }
        }
    }
    EXPECT_GT(built_during_play, 0) << "no room built such a text during play";
}

}  // namespace
}  // namespace nal
