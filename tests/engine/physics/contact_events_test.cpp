// Contact begin/end events: resting without flicker, triggers, moving
// things away, hiding, destroying, compound bodies and the event order.
#include "engine/physics/physics_fixture.h"

namespace nal::test {
namespace {

using Events = std::vector<std::string>;

// Each test builds a small scene, advances it one fixed step per frame, and compares the strings
// its logging components collected with an expected list. Comparing whole lists makes a repeated,
// missing or misordered event fail alike. ContactLog keeps its events inside the component, which
// suits objects that stay alive. Journal writes into a vector owned by the test, so calls can
// still be read after the object they concern is destroyed. Where a step must settle first, the
// journal is cleared before the action under test.
class ContactEvents : public PhysicsTest {};

TEST_F(ContactEvents, RestingBodiesGiveOneBeginAndNoEndOverTenSeconds) {
    struct Case {
        const char* name;
        bool sphere;
        bool on_cube;  // resting on a cube that rests on the floor
    };
    for (const Case& c : {Case{"cube", false, false}, Case{"sphere", true, false},
                          Case{"cube on cube", false, true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene instead of the fixture's, so bodies left over from the case
        // before cannot touch this one's.
        Scene s("rest");
        s.add_system<PhysicsWorld>();
        GameObject& ground = s.create_object("Floor");
        ground.transform().set_local_position(Vec3(0.0f, -0.5f, 0.0f));
        ground.transform().set_local_scale(Vec3(20.0f, 1.0f, 1.0f));
        ground.add_component<BoxCollider>();
        auto& floor_log = ground.add_component<ContactLog>();
        ContactLog* below_log = nullptr;
        // Height at which the top body's centre should come to rest: half a unit above the floor's
        // top at y = 0, or 1.5 when a unit cube lies between.
        float y = 0.5f;
        if (c.on_cube) {
            GameObject& below = s.create_object("Below");
            below.transform().set_local_position(Vec3(0.0f, 0.5f, 0.0f));
            below.add_component<BoxCollider>();
            below.add_component<RigidBody>();
            below_log = &below.add_component<ContactLog>();
            y = 1.5f;
        }
        GameObject& top = s.create_object("Top");
        top.transform().set_local_position(
            Vec3(0.0f, y + 0.3f, 0.0f));  // dropped from a little above
        if (c.sphere)
            top.add_component<SphereCollider>();
        else
            top.add_component<BoxCollider>();
        top.add_component<RigidBody>();
        auto& top_log = top.add_component<ContactLog>();

        // 500 steps of 0.02 s are the ten seconds. A contact that flickered while resting would
        // append exit and enter entries and break the exact lists below.
        for (int i = 0; i < 500; ++i) s.run_frame(kFixedStep);
        if (c.on_cube) {
            EXPECT_EQ(top_log.events, (Events{"enter collision Below"}));
            // Below starts out touching the floor, while Top still has 0.3 to fall, about a
            // quarter of a second, so the floor's event comes first.
            EXPECT_EQ(below_log->events, (Events{"enter collision Floor", "enter collision Top"}));
        } else {
            EXPECT_EQ(top_log.events, (Events{"enter collision Floor"}));
            EXPECT_EQ(floor_log.events, (Events{"enter collision Top"}));
        }
        EXPECT_NEAR(top.transform().position().y, y, 0.02f);
    }
}

TEST_F(ContactEvents, TriggerReportsEnterAndLeaveWithoutPushing) {
    GameObject& lava = trigger("Lava", Vec3(0.0f, 0.0f, 0.0f), Vec3(4.0f, 2.0f, 1.0f));
    auto& lava_log = lava.add_component<ContactLog>();
    GameObject& ball = sphere("Ball", Vec3(0.0f, 2.0f, 0.0f), 0.25f);
    auto& ball_log = ball.add_component<ContactLog>();
    steps(100);  // 2 s of free fall: well through the 2-unit zone
    EXPECT_EQ(ball_log.events, (Events{"enter trigger Lava", "exit trigger Lava"}));
    EXPECT_EQ(lava_log.events, (Events{"enter trigger Ball", "exit trigger Ball"}));
    // 100 steps of 0.02 s at 9.81 give 19.62 downwards. Any push from the zone on the way in or
    // out would leave a different speed.
    EXPECT_NEAR(body(ball).velocity().y, -9.81f * 2.0f, 1e-3f) << "a trigger never slows a body";
}

TEST_F(ContactEvents, ParkingEndsContactsInTheNextStep) {
    // A body resting on a floor, inside a trigger zone; then each is parked.
    floor();
    GameObject& zone = trigger("Water", Vec3(0.0f, 1.0f, 0.0f), Vec3(3.0f, 2.0f, 1.0f));
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    auto& log = box.add_component<ContactLog>();
    steps(60);
    EXPECT_EQ(log.events, (Events{"enter collision Floor", "enter trigger Water"}));

    // The zone has no rigid body and is moved through its transform alone, so the world has to
    // notice the new place by itself within the single step that follows.
    zone.transform().set_local_position(Vec3(1000.0f));
    steps(1);
    EXPECT_EQ(log.events.back(), "exit trigger Water");

    // Parked into the parked zone: in one step it leaves the floor and meets
    // the zone again out there; ends come before begins.
    box.transform().set_local_position(Vec3(1000.0f));
    steps(1);
    EXPECT_EQ(log.events,
              (Events{"enter collision Floor", "enter trigger Water", "exit trigger Water",
                      "exit collision Floor", "enter trigger Water"}));
    // Three begins minus two ends: only the second meeting with the water is still open.
    EXPECT_EQ(log.touching, 1);
}

TEST_F(ContactEvents, BodySleepingOnADoorFallsWhenTheDoorMovesOutOfThePlane) {
    GameObject& ground = floor();
    // Lowers the floor's top to y = -5, leaving a drop under the door. A box lying on it has its
    // centre at -4.5, which is why the later check asks for less than -4.
    ground.transform().set_local_position(Vec3(0.0f, -5.5f, 0.0f));
    GameObject& door = wall("Door", Vec3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 1.0f, 1.0f));
    GameObject& box = cube("Box", Vec3(0.0f, 1.0f, 0.0f));
    auto& log = box.add_component<ContactLog>();
    steps(250);  // 5 s: long enough to fall asleep
    EXPECT_TRUE(body(box).is_sleeping()) << "the case that used to float";
    EXPECT_EQ(log.events, (Events{"enter collision Door"}));

    // Only z changes. Seen in x and y the door is still right under the box, so the contact ends
    // only if depth is taken into account.
    door.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
    steps(1);
    EXPECT_EQ(log.events, (Events{"enter collision Door", "exit collision Door"}));
    steps(100);
    EXPECT_LT(position(box).y, -4.0f) << "it falls instead of floating";
    EXPECT_EQ(log.events.back(), "enter collision Floor");
}

TEST_F(ContactEvents, BodiesRestingOnAParkedBodyFall) {
    floor();
    GameObject& lower = cube("Lower", Vec3(0.0f, 0.5f, 0.0f));
    GameObject& upper = cube("Upper", Vec3(0.0f, 1.5f, 0.0f));
    steps(250);
    // Without a sleeping upper cube the test would prove little, as an awake body would fall
    // anyway. Here the loss of its support has to wake it.
    ASSERT_TRUE(body(upper).is_sleeping());
    lower.transform().set_local_position(Vec3(1000.0f));
    // One second. The fall of one unit takes a little under half of that, and the rest lets the
    // cube settle at 0.5.
    steps(50);
    EXPECT_NEAR(position(upper).y, 0.5f, 0.02f);
}

TEST_F(ContactEvents, HiddenBodyNeitherMovesNorReportsAndCarriesOnWhenShown) {
    floor();
    GameObject& ball = sphere("Ball", Vec3(0.0f, 10.0f, 0.0f));
    auto& log = ball.add_component<ContactLog>();
    body(ball).set_velocity(Vec3(1.0f, 0.0f, 0.0f));
    steps(10);
    const Vec3 at = position(ball);
    const Vec3 moving = body(ball).velocity();
    ball.set_active(false);
    steps(200);
    // Compared exactly, without a tolerance: a hidden body must not drift at all in these 200
    // steps.
    EXPECT_EQ(position(ball), at);
    EXPECT_EQ(body(ball).velocity(), moving);
    EXPECT_TRUE(log.events.empty());
    ball.set_active(true);
    steps(1);
    // Just one step of gravity, about 0.196, is added to the speed saved before hiding. Counting
    // the 4 s spent hidden would add some 39 more.
    EXPECT_NEAR(body(ball).velocity().y, moving.y - 9.81f * 0.02f, 1e-4f)
        << "carries on from where it was";
    steps(200);
    EXPECT_EQ(log.events, (Events{"enter collision Floor"}));
}

TEST_F(ContactEvents, HidingAWallEndsItsContactAndWhatRestedOnItFalls) {
    GameObject& ground = floor();
    ground.transform().set_local_position(Vec3(0.0f, -5.5f, 0.0f));
    GameObject& shelf = wall("Shelf", Vec3(0.0f, 0.0f, 0.0f), Vec3(3.0f, 1.0f, 1.0f));
    auto& shelf_log = shelf.add_component<ContactLog>();
    GameObject& box = cube("Box", Vec3(0.0f, 1.0f, 0.0f));
    auto& log = box.add_component<ContactLog>();
    steps(250);
    shelf.set_active(false);
    steps(1);
    EXPECT_EQ(log.events, (Events{"enter collision Shelf", "exit collision Shelf"}));
    // The hidden side heard the end too, so its count stays right.
    EXPECT_EQ(shelf_log.touching, 0);
    steps(60);
    EXPECT_LT(position(box).y, -3.0f);
    // The box has long dropped away, so showing the shelf again must not revive the old contact or
    // begin a new one.
    shelf.set_active(true);
    steps(5);
    EXPECT_EQ(shelf_log.touching, 0);
}

TEST_F(ContactEvents, HiddenRoomKeepsItsContactsAndShowsUnchanged) {
    GameObject& room = scene.create_object("CircuitManager");
    wall("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 1.0f), &room);
    GameObject& box = scene.create_object("Box", &room);
    box.transform().set_local_position(Vec3(0.0f, 0.5f, 0.0f));
    box.add_component<BoxCollider>();
    box.add_component<RigidBody>();
    auto& log = box.add_component<ContactLog>();
    steps(50);
    ASSERT_EQ(log.events, (Events{"enter collision Floor"}));
    const Vec3 at = position(box);
    // Hides both sides of the contact at once through their parent. When only one side is hidden,
    // as with the shelf, the contact ends; here it must survive, although no object stays in the
    // world meanwhile.
    room.set_active(false);
    steps(100);
    EXPECT_EQ(world.objects_in_world(), 0u);
    room.set_active(true);
    steps(100);
    EXPECT_EQ(log.events, (Events{"enter collision Floor"})) << "no end and no second begin";
    EXPECT_NEAR(position(box).y, at.y, 1e-3f);
    EXPECT_EQ(world.contact_pairs(), 1u);
}

// Writes into a journal that outlives the component, to see whether a
// destroyed object's components were called.
class Journal : public Component {
  public:
    explicit Journal(Events& out) : out_(out) {}
    void on_collision_enter(GameObject& other) override { add("enter ", other); }
    void on_collision_exit(GameObject& other) override { add("exit ", other); }
    // Trigger begins are not overridden, so they never reach a journal. That is why a box lying
    // inside a zone can show only its floor events at first.
    void on_trigger_exit(GameObject& other) override { add("trigger exit ", other); }

  private:
    void add(const char* what, GameObject& other) {
        // The receiver's name comes first because several components share one journal, and the
        // test must see which side was called.
        out_.push_back(game_object().name() + " " + what + other.name());
    }
    Events& out_;
};

TEST_F(ContactEvents, DestroyedObjectEndsItsContactsCallingOnlyTheOtherSide) {
    Events journal;
    floor().add_component<Journal>(journal);
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    box.add_component<Journal>(journal);
    GameObject& zone = trigger("Zone", Vec3(0.0f, 0.5f, 0.0f), Vec3(3.0f, 3.0f, 1.0f));
    zone.add_component<Journal>(journal);
    steps(20);
    ASSERT_EQ(journal, (Events{"Floor enter Box", "Box enter Floor"}));
    journal.clear();

    scene.destroy(box);
    steps(1);  // destroyed at the end of this frame
    // The box had a journal too, so a line starting with "Box" would mean that a component of the
    // destroyed object was called.
    EXPECT_EQ(journal, (Events{"Floor exit Box", "Zone trigger exit Box"}));
    // The zone still overlaps the floor, but neither has a rigid body, and the count of zero shows
    // that such a pair is not kept.
    EXPECT_EQ(world.contact_pairs(), 0u);
    journal.clear();
    steps(20);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactEvents, BodyThatLosesAPartKeepsTheRestAndHearsThePartsEnd) {
    Events journal;
    floor().add_component<Journal>(journal);
    GameObject& root = scene.create_object("Body");
    root.transform().set_local_position(Vec3(0.0f, 0.5f, 0.0f));
    root.add_component<BoxCollider>();
    root.add_component<RigidBody>();
    root.add_component<Journal>(journal);
    GameObject& wing = scene.create_object("Wing", &root);
    wing.transform().set_local_position(Vec3(1.0f, 0.0f, 0.0f));
    wing.add_component<BoxCollider>();
    steps(30);
    // The wing has no rigid body and belongs to its parent's. The floor is told which part touched
    // it, while the body hears one begin for each of its two parts, both times naming the floor.
    ASSERT_EQ(journal, (Events{"Floor enter Body", "Body enter Floor", "Floor enter Wing",
                               "Body enter Floor"}));
    journal.clear();
    scene.destroy(wing);
    steps(1);
    // The body is still alive, so it hears the end of its lost part. Its own box keeps its
    // contact, hence one exit and not two.
    EXPECT_EQ(journal, (Events{"Floor exit Wing", "Body exit Floor"}));
    journal.clear();
    steps(30);
    EXPECT_TRUE(journal.empty()) << "the body's own box still rests there";
    EXPECT_NEAR(position(root).y, 0.5f, 0.02f);
    EXPECT_EQ(world.contact_pairs(), 1u);
}

TEST_F(ContactEvents, DestroyingAWholeRoomCallsNoneOfItsComponents) {
    Events journal;
    GameObject& room = scene.create_object("CircuitManager");
    wall("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 1.0f), &room)
        .add_component<Journal>(journal);
    // The boxes stand two units apart and are one unit wide, so they don't touch each other, and
    // the outside cube at x = 0 rests on the middle one alone.
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        GameObject& box = scene.create_object("Box", &room);
        box.transform().set_local_position(Vec3(x, 0.5f, 0.0f));
        box.add_component<BoxCollider>();
        box.add_component<RigidBody>();
        box.add_component<Journal>(journal);
    }
    GameObject& outside = cube("Outside", Vec3(0.0f, 1.5f, 0.0f));  // resting on a box of the room
    outside.add_component<Journal>(journal);
    steps(50);
    journal.clear();
    scene.destroy(room);
    steps(1);
    // Floor and boxes go together, so their contacts with each other end unheard. Only the
    // surviving cube is told about the box it lay on.
    EXPECT_EQ(journal, (Events{"Outside exit Box"}));
    EXPECT_EQ(world.contact_pairs(), 0u);
    EXPECT_EQ(world.objects_in_world(), 1u);
}

TEST_F(ContactEvents, CompoundBodyReportsToThePartAndToTheBody) {
    floor();
    GameObject& root = scene.create_object("Body");
    root.transform().set_local_position(Vec3(0.0f, 2.0f, 0.0f));
    // The root has a body but no collider of its own. Its shape comes entirely from the two
    // children, so everything it hears was passed up from a part.
    root.add_component<RigidBody>();
    auto& root_log = root.add_component<ContactLog>();
    GameObject& foot = scene.create_object("Foot", &root);
    foot.transform().set_local_position(Vec3(0.0f, -0.5f, 0.0f));
    foot.add_component<BoxCollider>().set_size(Vec3(2.0f, 0.5f, 1.0f));
    auto& foot_log = foot.add_component<ContactLog>();
    GameObject& head = scene.create_object("Head", &root);
    head.transform().set_local_position(Vec3(0.0f, 0.5f, 0.0f));
    head.add_component<SphereCollider>().set_radius(0.3f);
    auto& floor_log = scene.find("Floor")->add_component<ContactLog>();
    steps(150);
    EXPECT_EQ(foot_log.events, (Events{"enter collision Floor"}));
    // One entry only, as the head never reaches the floor: at rest its centre is at 1.25 and its
    // radius is 0.3.
    EXPECT_EQ(root_log.events, (Events{"enter collision Floor"}));
    EXPECT_EQ(floor_log.events, (Events{"enter collision Foot"}));
    // The foot's bottom rests on the floor's top: 0.25 below the foot's centre.
    EXPECT_NEAR(position(root).y, 0.75f, 0.02f);
    // The lookup finds the body on the foot's parent, and gives null for the floor, which has
    // none.
    EXPECT_EQ(RigidBody::attached_to(foot), root.get_component<RigidBody>());
    EXPECT_EQ(RigidBody::attached_to(*scene.find("Floor")), nullptr);
}

TEST_F(ContactEvents, EventsOfOneStepComeInCreationOrder) {
    GameObject& ground = floor();
    auto& log = ground.add_component<ContactLog>();
    // Created right to left, so space and creation order disagree.
    for (const char* name : {"A", "B", "C", "D"}) {
        // A lands at x = 6, B at 3, C at 0 and D at -3. All start at the same height, so they
        // reach the floor in the same step.
        const float x = 6.0f - 3.0f * static_cast<float>(name[0] - 'A');
        cube(name, Vec3(x, 3.0f, 0.0f));
    }
    steps(100);
    EXPECT_EQ(log.events, (Events{"enter collision A", "enter collision B", "enter collision C",
                                  "enter collision D"}));
}

TEST_F(ContactEvents, TriggerOfABodyFollowsItAndIgnoresItsOwnBody) {
    floor();
    GameObject& player = cube("Player", Vec3(-3.0f, 0.5f, 0.0f));
    GameObject& sensor = scene.create_object("Sensor", &player);
    auto& box = sensor.add_component<BoxCollider>();
    box.set_trigger(true);
    // A quarter of a unit larger than the player's cube on every side, so it dips below the
    // floor's top and reports the floor as well. No entry names Player, although the sensor
    // encloses it.
    box.set_size(Vec3(1.5f));
    auto& log = player.add_component<ContactLog>();
    GameObject& other = cube("Crate", Vec3(3.0f, 0.5f, 0.0f));
    steps(10);
    EXPECT_EQ(log.events, (Events{"enter collision Floor", "enter trigger Floor"}));
    body(player).set_velocity(Vec3(7.0f, 0.0f, 0.0f));
    steps(50);
    // Counted by prefix instead of comparing the whole list, because the push may also add other
    // events, such as a collision with the crate.
    EXPECT_EQ(log.count("enter trigger Crate"), 1) << "the sensor moved with the body";
    EXPECT_LT(position(player).x, position(other).x);
}

}  // namespace
}  // namespace nal::test
