// The order in which one frame calls component hooks, first activation, and
// which objects run at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace nal {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    int field_set_by_creator = 0;
    int field_seen_at_start = -1;

    void awake() override { log("awake"); }
    void start() override {
        field_seen_at_start = field_set_by_creator;
        log("start");
    }
    void fixed_update() override { log("fixed"); }
    void update(double) override { log("update"); }
    void late_update(double) override { log("late"); }
    void on_destroy() override { log("destroy"); }

  private:
    void log(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    Journal& journal_;
    std::string label_;
};

TEST(SceneFrameOrder, HooksRunInFrameOrderWithStartOnceBeforeEverythingElse) {
    Journal journal;
    Scene scene("test");
    GameObject& o = scene.create_object("o");
    o.add_component<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:awake"}));
    journal.clear();

    scene.run_frame(0.04);  // two fixed steps
    EXPECT_EQ(journal, (Journal{"a:start", "a:fixed", "a:fixed", "a:update", "a:late"}));
    journal.clear();

    scene.run_frame(0.01);  // no fixed step yet: 0.01 carried
    EXPECT_EQ(journal, (Journal{"a:update", "a:late"}));
    journal.clear();
    scene.run_frame(0.01);  // the carried time completes one step
    EXPECT_EQ(journal, (Journal{"a:fixed", "a:update", "a:late"}));
}

TEST(SceneFrameOrder, FixedStepsFollowFrameTimeExactlyOverManyFrames) {
    Journal journal;
    Scene scene("test");
    scene.create_object("o").add_component<Recorder>(journal, "a");
    for (int i = 0; i < 600; ++i) scene.run_frame(1.0 / 60.0);  // 10 s
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 500);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:update"), 600);
}

TEST(SceneFrameOrder, AStalledFrameIsCappedAtAThirdOfASecond) {
    Journal journal;
    Scene scene("test");
    scene.create_object("o").add_component<Recorder>(journal, "a");
    scene.run_frame(5.0);
    EXPECT_NEAR(scene.time().delta, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 16);  // floor(0.333/0.02)
}

TEST(SceneFrameOrder, StartSeesFieldsTheCreatorSetAfterCreating) {
    Journal journal;
    Scene scene("test");
    Recorder& r = scene.create_object("o").add_component<Recorder>(journal, "a");
    r.field_set_by_creator = 42;
    scene.run_frame(0.02);
    EXPECT_EQ(r.field_seen_at_start, 42);
}

// Makes a Recorder "b" in one hook of its first frame (or, with `chain`,
// makes a component whose start() makes it).
class Spawner : public Component {
  public:
    enum class Hook { fixed_update, update, coroutine, late_update, start_of_new };
    Spawner(Journal& journal, Hook hook) : journal_(journal), hook_(hook) {}
    Recorder* spawned = nullptr;

    void start() override {
        if (hook_ == Hook::coroutine) start_coroutine(spawn_next_frame());
    }
    void fixed_update() override {
        if (hook_ == Hook::fixed_update) spawn();
    }
    void update(double) override {
        if (hook_ == Hook::update) spawn();
        if (hook_ == Hook::start_of_new && !made_starter_) {
            made_starter_ = true;
            scene().create_object("starter").add_component<Starter>(*this);
        }
    }
    void late_update(double) override {
        if (hook_ == Hook::late_update) spawn();
    }
    void spawn() {
        if (spawned) return;
        spawned = &scene().create_object("child").add_component<Recorder>(journal_, "b");
        spawned->field_set_by_creator = 7;
    }

  private:
    class Starter : public Component {
      public:
        explicit Starter(Spawner& spawner) : spawner_(spawner) {}
        void start() override { spawner_.spawn(); }

      private:
        Spawner& spawner_;
    };
    Task spawn_next_frame() {
        co_await next_frame();
        spawn();
    }

    Journal& journal_;
    Hook hook_;
    bool made_starter_ = false;
};

// What start() changes must hold when the frame that made the component is
// drawn (a text that hides itself must not show for one frame), and the
// creator's settings from the same hook are seen by start().
TEST(SceneFrameOrder, ComponentMadeDuringAFrameStartsBeforeThatFrameIsDrawn) {
    using Hook = Spawner::Hook;
    struct Case {
        const char* name;
        Hook hook;
        Journal first_frame;  // the frame in which "b" is made
    };
    const Case cases[] = {
        // Made in a fixed step: started before the next step and update.
        {"fixed_update", Hook::fixed_update, {"b:awake", "b:start", "b:update", "b:late"}},
        {"update", Hook::update, {"b:awake", "b:start"}},
        {"coroutine", Hook::coroutine, {"b:awake", "b:start"}},
        {"late_update", Hook::late_update, {"b:awake", "b:start"}},
        {"start of a new component", Hook::start_of_new, {"b:awake", "b:start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Scene scene("test");
        Spawner& s = scene.create_object("spawner").add_component<Spawner>(journal, c.hook);
        // The coroutine waits for the next frame; the others act in the first.
        if (c.hook == Hook::coroutine) scene.run_frame(0.02);
        ASSERT_TRUE(journal.empty());
        scene.run_frame(0.02);
        EXPECT_EQ(journal, c.first_frame);
        ASSERT_NE(s.spawned, nullptr);
        EXPECT_TRUE(s.spawned->started());
        EXPECT_EQ(s.spawned->field_seen_at_start, 7);
        journal.clear();
        scene.run_frame(0.02);
        EXPECT_EQ(journal, (Journal{"b:fixed", "b:update", "b:late"})) << "start stays once";
    }
}

TEST(SceneFrameOrder, HiddenObjectsAndTheirChildrenDoNotRunUntilShown) {
    Journal journal;
    Scene scene("test");
    GameObject& parent = scene.create_object("parent");
    GameObject& child = scene.create_object("child", &parent);
    child.add_component<Recorder>(journal, "c");
    parent.set_active(false);
    journal.clear();
    for (int i = 0; i < 3; ++i) scene.run_frame(0.02);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.active_in_hierarchy());
    EXPECT_TRUE(child.active_self());

    parent.set_active(true);
    scene.run_frame(0.02);
    EXPECT_EQ(journal, (Journal{"c:start", "c:fixed", "c:update", "c:late"}));
    journal.clear();
    parent.set_active(false);
    parent.set_active(true);
    scene.run_frame(0.02);
    EXPECT_EQ(journal, (Journal{"c:fixed", "c:update", "c:late"}));  // start stays once
}

TEST(SceneFrameOrder, ComponentsRunInCreationOrder) {
    Journal journal;
    Scene scene("test");
    GameObject& first = scene.create_object("first");
    GameObject& second = scene.create_object("second");
    second.add_component<Recorder>(journal, "2");
    first.add_component<Recorder>(journal, "1");
    journal.clear();
    scene.run_frame(0.0);
    EXPECT_EQ(journal, (Journal{"2:start", "1:start", "2:update", "1:update", "2:late", "1:late"}));
}

}  // namespace
}  // namespace nal
