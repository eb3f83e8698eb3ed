// Rooms played through by touch: a pilot presses the screen as a player
// would (a press pushes the player away from the pressed point), sliding
// from waypoint to waypoint and leaping where it must. The buttons it stands on must open the doors
// in its way, and the run must end in the exit lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circuits/button.h"
#include "circuits/circuit_manager.h"
#include "circuits/door.h"
#include "circuits/elevator.h"
#include "circuits/giver.h"
#include "circuits/level_room.h"
#include "engine/physics/rigid_body.h"

namespace nal {
namespace {

using test::LevelRoom;

// One leg of a route: go to x, then wait there until `done` holds (or,
// with `anywhere`, end as soon as `done` holds).
struct Leg {
    std::string what;
    float x;
    std::function<bool()> done = [] { return true; };
    bool anywhere = false;
    float top_speed = 5.0f;  // units/s
    float tolerance = 0.3f;  // units
    float low_speed = 1.5f;  // units/s: the gentlest push
};

class Pilot {
  public:
    explicit Pilot(LevelRoom& room) : room_(room) {}

    // Flies the route; false (with the failing leg in `log`) when a leg does
    // not finish within its time (bounded: 12 s of game time a leg).
    bool fly(const std::vector<Leg>& route, double seconds_per_leg = 12.0) {
        for (const Leg& leg : route) {
            bool arrived = false;
            double t = 0.0;
            while (t < seconds_per_leg) {
                if (!arrived) arrived = slide_toward(leg);
                room_.frame();
                t += 0.02;
                if ((arrived || leg.anywhere) && leg.done()) break;
            }
            if (!((arrived || leg.anywhere) && leg.done())) {
                log = "stuck on \"" + leg.what + "\" at x " + std::to_string(player().position().x);
                return false;
            }
            if (room_.mover()->is_dead) {
                log = "died on \"" + leg.what + "\"";
                return false;
            }
        }
        return true;
    }
    std::string log;

    // A leap from where the player stands: a sideways push, then in the
    // next frame (still on the ground) an upward one. Straight pushes give
    // the cube no spin, so it flies square through narrow gaps.
    void leap(float vx, float vy) {
        const Vec3 p = player().position();
        room_.press_at(Vec2(p.x - vx / 4.0f, p.y));
        room_.frame();
        const Vec3 q = player().position();
        room_.press_at(Vec2(q.x, q.y - vy / 4.0f));
        room_.frame();
    }

  private:
    Transform& player() { return room_.player()->transform(); }

    // Steers by pushes along the floor, like a player sliding the cube from
    // cell to cell: each press changes the sideways speed toward one that
    // closes on x (2 units/s per unit of distance, between the leg's
    // gentlest push and its top speed), with no upward part. True once the
    // player is within the leg's tolerance of x and nearly still.
    bool slide_toward(const Leg& leg) {
        const float x = leg.x;
        PlayerMover& mover = *room_.mover();
        const RigidBody& body = *room_.player()->get_component<RigidBody>();
        const Vec3 p = player().position();
        const float dx = x - p.x;
        const float vx = body.velocity().x;
        if (std::fabs(dx) < leg.tolerance && std::fabs(vx) < 0.3f) return true;
        if (mover.collisions < 1 || !mover.did_start || mover.didclick > 0.0f) return false;
        // Not below the leg's gentlest push: friction (about 6 units/s²)
        // stops a slower one before it gets anywhere.
        const float wanted =
            std::copysign(std::clamp(2.0f * std::fabs(dx), leg.low_speed, leg.top_speed), dx);
        const float change = wanted - vx;
        if (std::fabs(change) < 0.3f) return false;
        // A press at offset d changes the speed by 4 d units/s (PlayerMover:
        // 100 per unit of doubled offset, per kg, over one 0.02 s step),
        // away from the pressed point.
        const float d = std::clamp(change / 4.0f, -2.0f, 2.0f);
        room_.press_at(Vec2(p.x - d, p.y));
        return false;
    }

    LevelRoom& room_;
};

bool open(const GameObject& door) {
    return !door.get_component<Door>()->visible;
}

// One door object per door column (doors two cells high are two objects).
std::vector<GameObject*> door_columns(const LevelRoom& room) {
    std::vector<GameObject*> columns;
    for (GameObject* d : room.built("door"))
        if (columns.empty() || std::fabs(columns.back()->transform().position().x -
                                         d->transform().position().x) > 0.5f)
            columns.push_back(d);
    return columns;
}

bool reached_exit(const LevelRoom& room) {
    const PlayerMover* mover = room.mover();
    return mover && mover->did_finish && !mover->is_dead;
}

// Level 16 as built, and mirrored (the room runs right to left): the route
// follows the buttons from the start lift's side.
TEST(LevelRun, Level16EachButtonOpensItsDoorAndThePlayerReachesTheExit) {
    for (const bool mirror : {false, true}) {
        LevelRoom room(16, mirror);
        room.frames(60);  // built; the start lift rises and releases the player
        ASSERT_NE(room.player(), nullptr);
        auto buttons = room.built("button");
        auto doors = door_columns(room);
        ASSERT_EQ(buttons.size(), 5u);
        ASSERT_EQ(doors.size(), 5u);
        if (mirror) {
            std::reverse(buttons.begin(), buttons.end());
            std::reverse(doors.begin(), doors.end());
        }
        GameObject& exit = *room.built("exit").at(0);
        const float ahead = mirror ? -1.0f : 1.0f;  // the way to the exit
        EXPECT_EQ(exit.transform().position().x < room.player()->transform().position().x, mirror);

        std::vector<Leg> route;
        for (std::size_t i = 0; i < 5; ++i) {
            GameObject* door = doors[i];
            route.push_back({"button " + std::to_string(i), buttons[i]->transform().position().x,
                             [door] { return open(*door); }});
            route.push_back(
                {"past door " + std::to_string(i), door->transform().position().x + ahead});
        }
        // The lift reaches from its cell toward the room's far side.
        route.push_back({"exit", exit.transform().position().x + 0.5f * ahead,
                         [&] { return reached_exit(room); }, true});

        // Before anything is pressed every door is closed.
        for (GameObject* d : room.built("door")) EXPECT_FALSE(open(*d)) << mirror;
        Pilot pilot(room);
        EXPECT_TRUE(pilot.fly(route)) << pilot.log << (mirror ? " (mirrored)" : "");
        EXPECT_TRUE(reached_exit(room)) << mirror;
    }
}

bool latched(const GameObject& button) {
    return button.get_component<Button>()->pressed_activated;
}

TEST(LevelRun, Level47AllFourButtonsInTimeOpenTheGatedDoor) {
    LevelRoom room(47);
    room.frames(60);
    ASSERT_NE(room.player(), nullptr);
    const auto buttons = room.built("button");  // circuits 0, 1, 2, 3 from left to right
    const auto doors = door_columns(room);
    ASSERT_EQ(buttons.size(), 4u);
    ASSERT_EQ(doors.size(), 1u);
    GameObject& door = *doors[0];
    GameObject& exit = *room.built("exit").at(0);
    auto x_of = [](const GameObject* o) { return o->transform().position().x; };

    // The longest-lasting first (drains in 8, 6, 4 s), the 2 s one last.
    const std::vector<Leg> route = {
        {"button 0", x_of(buttons[0]), [&] { return latched(*buttons[0]); }},
        {"button 1", x_of(buttons[1]), [&] { return latched(*buttons[1]); }},
        {"button 3", x_of(buttons[3]), [&] { return latched(*buttons[3]); }},
        {"button 2", x_of(buttons[2]), [&] { return latched(*buttons[2]) && open(door); }},
        {"past the door", x_of(&door) + 1.0f},
        {"exit", x_of(&exit) + 0.5f, [&] { return reached_exit(room); }, true},
    };
    Pilot pilot(room);
    // The door stays shut until all four are latched at once.
    EXPECT_FALSE(open(door));
    EXPECT_TRUE(pilot.fly(route)) << pilot.log;
    EXPECT_TRUE(reached_exit(room));
}

TEST(LevelRun, Level49TheDispensedCubeHoldsTheButtonWhileThePlayerLeaps) {
    LevelRoom room(49);
    Pilot pilot(room);
    // Cell "1" turns from wall to button, and the dispenser appears, at 8 s.
    room.frames(420);
    ASSERT_EQ(room.built("button").size(), 2u);
    GameObject& dispenser_button = *room.built("button")[0];
    GameObject& door_button = *room.built("button")[1];
    GameObject& door = *door_columns(room).at(0);
    GameObject& exit = *room.built("exit").at(0);
    Giver& giver = *room.built("giver").at(0)->get_component<Giver>();
    auto x_of = [](const GameObject* o) { return o->transform().position().x; };
    const float x9 = x_of(&door_button);

    ASSERT_TRUE(pilot.fly(
        {{"dispenser's button", x_of(&dispenser_button), [&] { return latched(dispenser_button); }},
         {"step back", x_of(&dispenser_button) - 1.0f}}))
        << pilot.log;
    GameObject* cube = giver.instance.get();
    ASSERT_NE(cube, nullptr);
    room.frames(60);  // the cube drops out of the funnel in front of the player
    EXPECT_FALSE(open(door));

    // Shove it half a cell past the door's button: it still presses it, and
    // leaves room under the funnel's lip to leap over it.
    Leg push{"push the cube onto the button", x9 + 0.5f - 0.85f, [&] { return open(door); }};
    push.top_speed = 1.5f;
    ASSERT_TRUE(pilot.fly({push})) << pilot.log;
    Leg run_up{"run-up", x9 - 2.36f};
    run_up.tolerance = 0.04f;
    run_up.low_speed = 0.8f;
    run_up.top_speed = 1.5f;
    ASSERT_TRUE(pilot.fly({run_up})) << pilot.log;
    // Over the cube in one straight leap, then on through the open door.
    pilot.leap(6.0f, 4.7f);
    EXPECT_TRUE(pilot.fly({{"past the door", x_of(&door) + 1.0f},
                           {"exit", x_of(&exit) + 0.5f, [&] { return reached_exit(room); }, true}}))
        << pilot.log;
    EXPECT_TRUE(reached_exit(room));
    // The cube never left the button: the door stayed open behind the player.
    EXPECT_TRUE(door_button.get_component<Button>()->pressed);
    EXPECT_TRUE(open(door));
}

}  // namespace
}  // namespace nal
