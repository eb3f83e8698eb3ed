// Object tree, look-ups, templates and deferred destruction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/scene.h"

namespace nal {
namespace {

// Adds one to a counter owned by the test in each on_destroy(), so a single int can total the
// calls of several components. The counter is held by reference and must still exist whenever the
// hook runs.
class DestroyCounter : public Component {
  public:
    explicit DestroyCounter(int& count) : count_(count) {}
    void on_destroy() override { ++count_; }

  private:
    int& count_;
};

TEST(SceneObjects, FindReturnsOnlyActiveObjectsAndFindChildOnlyDirectChildren) {
    Scene scene("test");
    GameObject& root = scene.create_object("Root");
    GameObject& a = scene.create_object("A", &root);
    GameObject& deep = scene.create_object("Deep", &a);
    EXPECT_EQ(scene.find("Deep"), &deep);
    EXPECT_EQ(root.find_child("A"), &a);
    EXPECT_EQ(root.find_child("Deep"), nullptr);
    EXPECT_EQ(deep.parent(), &a);

    a.set_active(false);
    // Deep's own flag is still set; it drops out of the look-up because its parent A is hidden.
    // find() therefore has to judge activity through the whole chain of parents.
    EXPECT_EQ(scene.find("Deep"), nullptr);
    EXPECT_EQ(scene.find("A"), nullptr);
    EXPECT_EQ(root.find_child("A"), &a);  // a direct child is found hidden or not

    // With two objects of one name the earlier created one that is active wins.
    GameObject& second = scene.create_object("Deep");
    // The older Deep is still hidden under A, so the newer one answers. Showing A again hands the
    // name back to the older object, so an earlier answer must not be kept across a change of
    // activity.
    EXPECT_EQ(scene.find("Deep"), &second);
    a.set_active(true);
    EXPECT_EQ(scene.find("Deep"), &deep);
    second.set_name("Other");
    // A look-up by name has to follow a rename; an index filled only when objects are created
    // would miss this one.
    EXPECT_EQ(scene.find("Other"), &second);
}

TEST(SceneObjects, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    Scene scene("test");
    int destroyed = 0;
    GameObject& parent = scene.create_object("parent");
    GameObject& child = scene.create_object("child", &parent);
    GameObject& grandchild = scene.create_object("grandchild", &child);
    // The counters sit on the parent and the grandchild but not on the child between them, so a
    // total of 2 shows that destruction passes through a level that has no component of its own.
    parent.add_component<DestroyCounter>(destroyed);
    grandchild.add_component<DestroyCounter>(destroyed);
    // Handles are taken before the destruction because they are what may still be asked
    // afterwards: they turn false and give nullptr, while the references parent, child and
    // grandchild dangle once the frame has ended.
    ObjectHandle hp = parent.handle(), hc = child.handle(), hg = grandchild.handle();
    ComponentHandle<DestroyCounter> hcomp = grandchild.component_handle<DestroyCounter>();

    // destroy() only marks the tree. Until run_frame() finishes, the handles stay valid and the
    // child can still be found by name, so code later in the same frame may go on using these
    // objects.
    scene.destroy(parent);
    EXPECT_TRUE(hp);  // still there until the frame ends
    EXPECT_EQ(scene.find("child"), &child);
    scene.run_frame(0.02);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hcomp);
    EXPECT_EQ(hcomp.get(), nullptr);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scene.find("child"), nullptr);
    EXPECT_EQ(scene.object_count(), 0u);
    EXPECT_TRUE(scene.components().empty());
}

// The scene keeps each object's activity instead of walking its parents:
// after every kind of change it must still be what the walk says.
TEST(SceneObjects, KeptActivityFollowsFlagsAndParents) {
    Scene scene("test");
    GameObject& a = scene.create_object("a");
    GameObject& b = scene.create_object("b", &a);
    GameObject& c = scene.create_object("c", &b);
    GameObject& other = scene.create_object("other");
    const std::vector<GameObject*> all = {&a, &b, &c, &other};
    // The reference answer, worked out afresh each time: an object is active when its own flag and
    // those of all its parents are set. A root has a null parent, which ends the walk.
    auto walked = [](const GameObject& o) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (!p->active_self()) return false;
        return true;
    };
    // The steps build on each other, so their order matters. For example, c is inactive under a
    // and b until change 3 moves it below the active other; change 4 hides it again through other,
    // and change 6 makes it an active root. Change 7 shows a, and with it b, whose own flag was
    // set back in change 2. Counting starts at 0, as in the failure messages.
    const std::vector<std::function<void()>> changes = {
        [&] { b.set_active(false); },
        [&] { a.set_active(false); },
        [&] { b.set_active(true); },  // still under an inactive a
        [&] { c.set_parent(&other); },
        [&] { other.set_active(false); },
        [&] { scene.create_object("late", &c); },
        [&] { c.set_parent(nullptr); },
        [&] { a.set_active(true); },
        [&] { b.set_parent(&other); },
        [&] { other.set_active(true); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        for (const GameObject* o : all)
            EXPECT_EQ(o->active_in_hierarchy(), walked(*o)) << o->name() << " after change " << i;
        // This object exists only from change 5 on, when it is created under an already inactive
        // c. It has to take over that state at creation, and then become active together with c
        // when change 6 detaches c from other.
        const GameObject* late = c.find_child("late");
        if (late) {
            EXPECT_EQ(late->active_in_hierarchy(), walked(*late)) << "after change " << i;
        }
    }
}

TEST(SceneObjects, TagLookupsFollowRetaggingHidingAndDestruction) {
    Scene scene("test");
    GameObject& first = scene.create_object("first");
    GameObject& second = scene.create_object("second");
    GameObject& third = scene.create_object("third");
    second.set_tag("MainCamera");
    third.set_tag("MainCamera");
    first.set_tag("MainCamera");  // tagged last, created first: it comes first
    EXPECT_EQ(scene.find_with_tag("MainCamera"), &first);
    EXPECT_EQ(scene.find_all_with_tag("MainCamera"),
              (std::vector<GameObject*>{&first, &second, &third}));
    // Hiding an object leaves its tag in place but takes it out of the answers, so the next one in
    // creation order comes forward. Once first is shown again at the end, it is found without
    // being tagged anew.
    first.set_active(false);
    EXPECT_EQ(scene.find_with_tag("MainCamera"), &second);
    // Retagging has to do two things: remove the object from the answers for the old tag and add
    // it to those for the new one.
    second.set_tag("Player");
    EXPECT_EQ(scene.find_with_tag("MainCamera"), &third);
    EXPECT_EQ(scene.find_with_tag("Player"), &second);
    scene.destroy(third);
    scene.run_frame(0.02);
    EXPECT_EQ(scene.find_with_tag("MainCamera"), nullptr);
    // Nothing is left to return here: first is hidden, second carries another tag and third is
    // destroyed. The list look-up leaves out hidden objects just as the single one does.
    EXPECT_TRUE(scene.find_all_with_tag("MainCamera").empty());
    first.set_active(true);
    EXPECT_EQ(scene.find_with_tag("MainCamera"), &first);
    EXPECT_EQ(scene.find_with_tag("Untagged"), nullptr);
}

TEST(SceneObjects, TemplatesBuildACopyAtThePlaceGiven) {
    Scene scene("test");
    // The builder runs for every instantiate() call and receives that copy's root. It creates
    // children under this root and sets local positions, so the same builder works wherever the
    // copy is placed.
    scene.templates().add({"Crate", [](GameObject& root) {
                               root.set_tag("Box");
                               root.scene()
                                   .create_object("Lid", &root)
                                   .transform()
                                   .set_local_position(Vec3(0.0f, 0.5f, 0.0f));
                           }});
    GameObject& holder = scene.create_object("Holder");
    holder.transform().set_position(Vec3(10.0f, 0.0f, 0.0f));
    // The position given is in world space even when a parent is passed. With the holder at x = 10
    // and the copy at x = 1, the local x becomes 1 - 10 = -9.
    GameObject& a =
        scene.instantiate("Crate", Vec3(1.0f, 2.0f, 0.0f), rotation_z_degrees(90.0f), &holder);
    GameObject& b = scene.instantiate("Crate", Vec3(-3.0f, 0.0f, 0.0f));
    EXPECT_EQ(a.name(), "Crate");
    EXPECT_EQ(a.tag(), "Box");
    EXPECT_EQ(a.parent(), &holder);
    EXPECT_NEAR(a.transform().position().x, 1.0f, 1e-5);
    EXPECT_NEAR(a.transform().local_position().x, -9.0f, 1e-5);
    // The child is placed in the rotated copy's space: up becomes left.
    const Vec3 lid = a.find_child("Lid")->transform().position();
    // The lid's local offset (0, 0.5) turned by 90 degrees is (-0.5, 0); added to the copy's
    // position (1, 2) this gives (0.5, 2).
    EXPECT_NEAR(lid.x, 0.5f, 1e-5);
    EXPECT_NEAR(lid.y, 2.0f, 1e-5);
    EXPECT_NE(a.find_child("Lid"), b.find_child("Lid"));
    EXPECT_EQ(scene.find_all_with_tag("Box").size(), 2u);
    EXPECT_THROW(scene.instantiate("Missing"), std::runtime_error);
}

TEST(SceneObjects, ReparentingKeepsOrResetsTheWorldPlacement) {
    Scene scene("test");
    GameObject& p = scene.create_object("p");
    p.transform().set_local_position(Vec3(5.0f, 0.0f, 0.0f));
    p.transform().set_local_rotation(rotation_z_degrees(90.0f));
    p.transform().set_local_scale(Vec3(2.0f, 2.0f, 1.0f));
    GameObject& o = scene.create_object("o");
    o.transform().set_local_position(Vec3(5.0f, 4.0f, 0.0f));

    // With true the world placement is kept and the local values are recomputed. The offset from p
    // is (0, 4); turning it back by 90 degrees gives (4, 0), and dividing by p's scale of 2 gives
    // (2, 0). The local scale becomes 1 / 2 = 0.5 for the same reason.
    o.set_parent(&p, true);
    EXPECT_NEAR(o.transform().position().x, 5.0f, 1e-5);
    EXPECT_NEAR(o.transform().position().y, 4.0f, 1e-5);
    EXPECT_NEAR(o.transform().local_position().x, 2.0f, 1e-5);  // 4 up = 2 along p's rotated x
    EXPECT_NEAR(o.transform().local_scale().x, 0.5f, 1e-5);
    EXPECT_NEAR(z_angle_degrees(o.transform().rotation()), 0.0f, 1e-3);

    GameObject& q = scene.create_object("q");
    // With false the local values stay and the world placement follows from the new parent. q has
    // not been moved from its initial placement, so the local x of 2 is now the world x too.
    o.set_parent(&q, false);
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-5);  // local values kept as they were
    o.set_parent(nullptr, true);
    EXPECT_EQ(o.parent(), nullptr);
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-5);
}

TEST(SceneObjects, FlippedParentMirrorsItsChildren) {
    Scene scene("test");
    GameObject& p = scene.create_object("p");
    p.transform().set_local_scale(Vec3(-1.0f, 1.0f, 1.0f));
    GameObject& c = scene.create_object("c", &p);
    c.transform().set_local_position(Vec3(1.5f, 0.0f, 0.0f));
    // The parent's scale multiplies the child's offset, -1 * 1.5 = -1.5, and the sign must also
    // survive in the child's combined scale.
    EXPECT_NEAR(c.transform().position().x, -1.5f, 1e-6);
    EXPECT_NEAR(c.transform().lossy_scale().x, -1.0f, 1e-6);
}

TEST(SceneObjects, ChainVersionChangesWhenAnyParentMoves) {
    Scene scene("test");
    GameObject& p = scene.create_object("p");
    GameObject& c = scene.create_object("c", &p);
    const auto before = c.transform().chain_version();
    // Only the parent is touched, yet the child's version must differ. Whoever keeps a value
    // derived from the child's world placement can compare versions to learn that it is stale.
    // Only inequality is checked, not a particular step.
    p.transform().set_local_position(Vec3(0.0f, -10.0f, 0.0f));
    EXPECT_NE(c.transform().chain_version(), before);
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

// Readers that keep a list of some components rebuild it when the count of
// changes moves: on every component added and every one destroyed, and on
// nothing else.
// Look-ups are kept between questions: an answer of "none", and the first
// of several that match, must follow the components added later (also by a
// component's own awake()).
class Shape : public Component {};
class Ball : public Shape {};
// awake() runs inside add_component(), so this one adds a second component to the object while the
// first call is still in progress.
class AddsABallWhenAwake : public Component {
  public:
    void awake() override { game_object().add_component<Ball>(); }
};

TEST(SceneObjects, ComponentLookupsFollowTheComponentsAdded) {
    Scene scene("test");
    GameObject& object = scene.create_object("Object");
    // Both types are asked for while there is nothing to find, because adding one Ball has to
    // replace two kept answers: the one for Ball itself and the one for its base Shape.
    EXPECT_EQ(object.get_component<Shape>(), nullptr);
    EXPECT_EQ(object.get_component<Ball>(), nullptr);
    Ball& ball = object.add_component<Ball>();
    EXPECT_EQ(object.get_component<Shape>(), &ball);  // a base finds its derived one
    EXPECT_EQ(object.get_component<Ball>(), &ball);
    Shape& shape = object.add_component<Shape>();
    EXPECT_EQ(object.get_component<Shape>(), &ball);  // still the first in order
    EXPECT_NE(object.get_component<Shape>(), &shape);

    GameObject& other = scene.create_object("Other");
    EXPECT_EQ(other.get_component<Ball>(), nullptr);
    // The Ball arrives through the nested call in awake(), after a "none" for this object was
    // already given. The look-up must see it as soon as the outer add_component() returns.
    other.add_component<AddsABallWhenAwake>();
    Ball* added = other.get_component<Ball>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(&added->game_object(), &other);
    EXPECT_EQ(object.get_component<Ball>(), &ball);  // each object answers for itself
}

TEST(SceneObjects, ComponentChangesCountAdditionsAndDestructionsOnly) {
    Scene scene("test");
    int destroyed = 0;
    // The count is compared with this starting value, so the test depends on differences and not
    // on where the scene begins counting.
    const std::uint64_t at_start = scene.component_changes();
    GameObject& a = scene.create_object("A");
    GameObject& b = scene.create_object("B", &a);
    EXPECT_EQ(scene.component_changes(), at_start) << "objects alone are no components";
    a.add_component<DestroyCounter>(destroyed);
    b.add_component<DestroyCounter>(destroyed);
    const std::uint64_t added = scene.component_changes();
    EXPECT_EQ(added, at_start + 2);

    a.transform().set_local_position(Vec3(1.0f, 2.0f, 0.0f));
    a.set_active(false);
    a.set_active(true);
    a.set_name("Renamed");
    scene.run_frame(0.02);
    EXPECT_EQ(scene.component_changes(), added) << "moves, hiding, names and frames change nothing";

    // Destroying a takes its child b along, and each holds one component, so the count rises by 2,
    // but only when the frame ends.
    scene.destroy(a);
    EXPECT_EQ(scene.component_changes(), added) << "destruction waits for the end of the frame";
    scene.run_frame(0.02);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scene.component_changes(), added + 2) << "the child's component goes too";
}

TEST(SceneChangeJournal, RecordsEachMovedOrToggledObjectOnceAndForgetsDestroyedOnes) {
    Scene scene("test");
    GameObject& a = scene.create_object("a");
    GameObject& b = scene.create_object("b");
    GameObject& c = scene.create_object("c");
    scene.take_changed_objects();  // start clean

    a.transform().set_local_position(Vec3(1.0f, 0.0f, 0.0f));
    a.transform().set_local_scale(Vec3(2.0f));  // the same object again: listed once
    b.set_active(false);
    b.set_active(false);  // no change, still listed once
    c.transform().set_local_rotation(rotation_z_degrees(90.0f));
    // Taking the list also empties it, which is why the next call returns nothing. The objects
    // come in the order of their first change.
    EXPECT_EQ(scene.take_changed_objects(), (std::vector<GameObject*>{&a, &b, &c}));
    EXPECT_TRUE(scene.take_changed_objects().empty());

    c.transform().set_local_position(Vec3(0.0f, 3.0f, 0.0f));
    // b was left inactive above, so this step changes a's activity as well as its parent, and a
    // must still be listed only once. b itself is not listed for gaining a child.
    a.set_parent(&b, true);  // re-parenting moves a in the world
    scene.destroy(c);
    // The frame is run to carry out the deferred destruction. c had been recorded as moved just
    // before, and its entry must go with it, or the list would hand out a dangling pointer.
    scene.run_frame(0.0);
    EXPECT_EQ(scene.take_changed_objects(), (std::vector<GameObject*>{&a}));
}

}  // namespace
}  // namespace nal
