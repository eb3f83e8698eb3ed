/*
 * Runs complete engines to check what a scene reload, a restart and the frame clock leave behind.
 * A scene is registered under a name with a function that fills it, and load_scene() calls that
 * function; run_frame() then advances the current scene. Each test has its own Engine, so state
 * passes from one engine to another through the data folder alone.
 */
#include <gtest/gtest.h>

#include "engine/runtime/engine.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

class ReloadOnFrame : public Component {
  public:
    explicit ReloadOnFrame(int& builds) : builds_(builds) {}
    void update(double) override {
        // The request comes from inside an update, while this component is still running, so the
        // scene cannot be replaced on the spot.
        if (time().frame == 2) scene().request_load(scene().name());
    }

  private:
    int& builds_;
};

TEST(Engine, SceneReloadBuildsAFreshSceneAfterTheFrame) {
    Engine engine(EngineConfig{});
    int builds = 0;
    engine.register_scene("Game", [&](Scene& s) {
        ++builds;
        s.create_object("Level").add_component<ReloadOnFrame>(builds);
    });
    engine.load_scene("Game");
    ObjectHandle first_level = engine.scene().find("Level")->handle();
    // Frames count from 0, so the third run is frame 2 and asks for the reload, which is done by
    // the time run_frame() returns.
    for (int i = 0; i < 3; ++i) engine.run_frame(0.02);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first_level);
    EXPECT_EQ(engine.scene().time().frame, -1);  // the new scene has not run yet
    EXPECT_THROW(engine.load_scene("Nope"), std::runtime_error);
}

TEST(Engine, DeviceIdSurvivesDeletingAllSettings) {
    test::TempDir dir;
    std::string id;
    {
        EngineConfig c;
        c.data_folder = dir.path();
        Engine engine(std::move(c));
        id = engine.device().device_id();
        engine.settings().set_int("current_level", 9);
        ASSERT_TRUE(engine.settings().flush());
        // Not followed by a flush here, so the deletion has to reach the disk as the engine
        // closes.
        engine.settings().delete_all();
        engine.shutdown();
    }
    EngineConfig c;
    c.data_folder = dir.path();
    Engine engine(std::move(c));
    EXPECT_EQ(engine.settings().get_int("current_level", 0), 0);
    EXPECT_EQ(engine.device().device_id(), id);
}

TEST(Engine, DeterministicClockFollowsFrameTimes) {
    EngineConfig c;
    c.deterministic_clock = true;
    Engine engine(std::move(c));
    engine.register_scene("S", [](Scene&) {});
    engine.load_scene("S");
    // A step of 0.5 s counts as 1/3 s, so ten of them give about 3.33 s and not 5.
    for (int i = 0; i < 10; ++i) engine.run_frame(0.5);
    EXPECT_DOUBLE_EQ(engine.scene().time().wall_seconds(), 10 * (1.0 / 3.0));  // capped frames
}

}  // namespace
}  // namespace nal
