#pragma once
// A bare scene with a physics world, and small builders for the usual
// pieces: walls, cubes, spheres, triggers, and a component that writes down
// every contact event it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace nal::test {

// "enter collision Floor", "exit trigger Lava", ...
class ContactLog : public Component {
  public:
    std::vector<std::string> events;
    int touching = 0;  // begins minus ends, collisions and triggers alike

    void on_collision_enter(GameObject& other) override { add("enter collision ", other); }
    void on_collision_exit(GameObject& other) override { add("exit collision ", other); }
    void on_trigger_enter(GameObject& other) override { add("enter trigger ", other); }
    void on_trigger_exit(GameObject& other) override { add("exit trigger ", other); }

    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }

  private:
    void add(const char* what, GameObject& other) {
        events.push_back(what + other.name());
        touching += what[1] == 'n' ? 1 : -1;
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    Scene scene{"physics"};
    PhysicsWorld& world = scene.add_system<PhysicsWorld>();

    GameObject& wall(const std::string& name, const Vec3& position, const Vec3& scale = Vec3(1.0f),
                     GameObject* parent = nullptr) {
        GameObject& o = scene.create_object(name, parent);
        o.transform().set_local_position(position);
        o.transform().set_local_scale(scale);
        o.add_component<BoxCollider>();
        return o;
    }
    // A floor whose top face is at y = 0, 40 units wide.
    GameObject& floor() { return wall("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(40.0f, 1.0f, 1.0f)); }

    GameObject& cube(const std::string& name, const Vec3& position, float mass = 1.0f) {
        GameObject& o = scene.create_object(name);
        o.transform().set_local_position(position);
        o.add_component<BoxCollider>();
        o.add_component<RigidBody>().set_mass(mass);
        return o;
    }
    GameObject& sphere(const std::string& name, const Vec3& position, float radius = 0.5f) {
        GameObject& o = scene.create_object(name);
        o.transform().set_local_position(position);
        o.add_component<SphereCollider>().set_radius(radius);
        o.add_component<RigidBody>();
        return o;
    }
    GameObject& trigger(const std::string& name, const Vec3& position, const Vec3& size) {
        GameObject& o = scene.create_object(name);
        o.set_tag(name);
        o.transform().set_local_position(position);
        auto& box = o.add_component<BoxCollider>();
        box.set_size(size);
        box.set_trigger(true);
        return o;
    }

    static RigidBody& body(GameObject& o) { return *o.get_component<RigidBody>(); }
    static Vec3 position(GameObject& o) { return o.transform().position(); }

    // Frames of exactly one fixed step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.run_frame(kFixedStep);
    }
};

}  // namespace nal::test
