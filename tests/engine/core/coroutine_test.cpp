// Timed sequences: waits count frame time, sequences pause while hidden and
// end with their object.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"

namespace nal {
namespace {

class Sequencer : public Component {
  public:
    std::vector<std::int64_t> resumed_frames;
    bool* alive_flag = nullptr;

    Task waits_seconds(double seconds, int repeats) {
        for (int i = 0; i < repeats; ++i) {
            co_await wait_seconds(seconds);
            resumed_frames.push_back(time().frame);
        }
    }
    Task waits_frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await next_frame();
            resumed_frames.push_back(time().frame);
        }
    }
    Task waits_for(const bool* flag) {
        co_await wait_until([flag] { return *flag; });
        resumed_frames.push_back(time().frame);
    }
    Task forever() {
        struct Guard {
            bool* flag;
            ~Guard() {
                if (flag) *flag = false;
            }
        } guard{alive_flag};
        for (;;) co_await next_frame();
    }
    Task throws() {
        co_await next_frame();
        throw std::runtime_error("bad content");
    }
};

TEST(Coroutines, WaitSecondsCountsFrameTimeExactly) {
    struct Case {
        double frame_time;
        double wait;
        std::vector<std::int64_t> frames;  // frames in which the sequence resumes
    };
    const Case cases[] = {
        {0.25, 0.5, {2, 4, 6}},  // started in frame 0: two frames of 0.25 s per wait
        {0.5, 1.0, {3, 6, 9}},   // frames of 0.5 s count as the capped 1/3 s
        {0.02, 0.1, {5, 10, 15}}, {1.0 / 60.0, 0.5, {30, 60, 90}},
        {0.25, 0.0, {1, 2, 3}},  // a zero wait still waits for the next frame
    };
    for (const Case& c : cases) {
        Scene scene("test");
        Sequencer& s = scene.create_object("o").add_component<Sequencer>();
        scene.run_frame(c.frame_time);  // frame 0: start the sequence during this frame
        s.start_coroutine(s.waits_seconds(c.wait, 3));
        for (int i = 0; i < 100; ++i) scene.run_frame(c.frame_time);
        EXPECT_EQ(s.resumed_frames, c.frames)
            << "frame time " << c.frame_time << " wait " << c.wait;
    }
}

TEST(Coroutines, NextFrameAndWaitUntil) {
    Scene scene("test");
    Sequencer& s = scene.create_object("o").add_component<Sequencer>();
    s.start_coroutine(s.waits_frames(3));  // before any frame: resumes in frames 0, 1, 2
    for (int i = 0; i < 5; ++i) scene.run_frame(0.02);
    EXPECT_EQ(s.resumed_frames, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(scene.coroutine_count(), 0u);

    s.resumed_frames.clear();
    bool done = false;
    s.start_coroutine(s.waits_for(&done));
    scene.run_frame(0.02);  // frame 5
    scene.run_frame(0.02);
    done = true;
    scene.run_frame(0.02);  // frame 7
    EXPECT_EQ(s.resumed_frames, (std::vector<std::int64_t>{7}));
}

TEST(Coroutines, PauseWhileHiddenAndEndWithTheirObject) {
    Scene scene("test");
    GameObject& o = scene.create_object("o");
    Sequencer& s = o.add_component<Sequencer>();
    s.start_coroutine(s.waits_frames(10));
    scene.run_frame(0.02);
    o.set_active(false);
    scene.run_frame(0.02);
    scene.run_frame(0.02);
    o.set_active(true);
    scene.run_frame(0.02);
    EXPECT_EQ(s.resumed_frames, (std::vector<std::int64_t>{0, 3}));

    bool alive = true;
    s.alive_flag = &alive;
    s.start_coroutine(s.forever());
    EXPECT_EQ(scene.coroutine_count(), 2u);
    scene.destroy(o);
    scene.run_frame(0.02);
    EXPECT_FALSE(alive);  // the sequence's frame was destroyed with the object
    EXPECT_EQ(scene.coroutine_count(), 0u);
}

TEST(Coroutines, StopAllEndsThemAndAnErrorReachesTheFrameLoop) {
    Scene scene("test");
    Sequencer& s = scene.create_object("o").add_component<Sequencer>();
    s.start_coroutine(s.waits_frames(10));
    s.stop_all_coroutines();
    scene.run_frame(0.02);
    EXPECT_TRUE(s.resumed_frames.empty());

    s.start_coroutine(s.throws());
    EXPECT_THROW(scene.run_frame(0.02), std::runtime_error);
}

}  // namespace
}  // namespace nal
