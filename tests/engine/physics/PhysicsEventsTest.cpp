// The physics phase: trigger enters and exits on both objects, and rigid bodies on the fixed step.
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace {

using engine::Collider;
using engine::ForceMode;
using engine::Rigidbody;

// Writes "enter:<other object>" / "exit:<other object>" to a shared log, prefixed by its own object.
class Recorder : public engine::Component, public engine::TriggerHandler {
public:
    // Has to be set before the first event arrives, because Write dereferences it without a check;
    // Listen does so right after adding the component. Both recorders of a test share one vector,
    // which makes the order between the two objects visible too.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        log->push_back(GetGameObject()->Name() + " " + what + " " + other.GetGameObject()->Name());
    }
};

// A trigger sphere of radius 2 at the origin and a unit box waiting at z = 10, with a recorder on
// each. Tests move the box, step, and compare the lines logged since the last Take.
class PhysicsEvents : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        field = Sphere({0, 0, 0}, 2.f);
        field->SetIsTrigger(true);
        field->GetGameObject()->SetName("Field");
        enemy = Box({0, 0, 10}, {1, 1, 1});
        enemy->GetGameObject()->SetName("Enemy");
        Listen(field);
        Listen(enemy);
    }
    void Listen(Collider* c) { c->GetGameObject()->AddComponent<Recorder>()->log = &log; }
    void MoveEnemy(glm::vec3 p) { enemy->GetTransform()->SetPosition(p); }
    // One physics step of 0.02 s.
    static void Step() { Frames(1, 0.02f); }
    // Empties the log as it returns it, so a check sees just the events since the previous Take. A
    // bare Take() discards events that a test has no interest in.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Collider* field = nullptr;
    Collider* enemy = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsEvents, EnterOnceWhileInsideThenExitOnceOnLeaving) {
    Step();
    EXPECT_TRUE(Take().empty());
    MoveEnemy({0, 0, 2.3f});  // its near face at 1.8: inside the field
    EXPECT_TRUE(Take().empty()) << "events come with the step, not the move";
    Step();
    EXPECT_EQ(Take(), (Log{"Field enter Enemy", "Enemy enter Field"}));
    // Moving while still inside is no new enter: the near face goes from 1.8 to 0.5, and two steps
    // log nothing.
    MoveEnemy({0, 0, 1.f});
    Step();
    Step();
    EXPECT_TRUE(Take().empty());
    MoveEnemy({0, 0, 2.6f});  // near face at 2.1: bounds still overlap, the shapes do not
    Step();
    EXPECT_EQ(Take(), (Log{"Field exit Enemy", "Enemy exit Field"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsEvents, DisablingOrDestroyingEitherSideEndsThePairAtOnce) {
    MoveEnemy({0, 0, 0});
    Step();
    Take();
    // Unlike a move, switching a collider off reports the exits from within SetEnabled, before any
    // step. Both sides still hear it, the disabled one included.
    enemy->SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"Field exit Enemy", "Enemy exit Field"}));
    Step();
    EXPECT_TRUE(Take().empty());
    // Switching back on is not immediate in the same way: the overlap is found again by the next
    // step, which reports a new enter.
    enemy->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Log{"Field enter Enemy", "Enemy enter Field"}));

    // The trigger itself switched off: the same two exits.
    field->SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"Field exit Enemy", "Enemy exit Field"}));
    field->SetEnabled(true);
    Step();
    Take();

    // A destroyed object hears nothing more; the trigger's side hears the exit once.
    engine::Destroy(enemy->GetGameObject());
    // Destroy is not the immediate variant, so a frame is run before the log is read.
    Frames(1, 0.02f);
    EXPECT_EQ(Take(), (Log{"Field exit Enemy"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsEvents, HandlerThatDestroysTheOtherInItsEnterIsSafe) {
    // Sits on the field beside its recorder and destroys the enemy while the step is still
    // delivering the enter, so the pair loses one side in mid-dispatch.
    struct Killer : engine::Component, engine::TriggerHandler {
        int enters = 0, exits = 0;
        void OnTriggerEnter(Collider& other) override {
            ++enters;
            engine::DestroyImmediate(other.GetGameObject());
        }
        void OnTriggerExit(Collider&) override { ++exits; }
    };
    auto* killer = field->GetGameObject()->AddComponent<Killer>();
    MoveEnemy({0, 0, 0});
    Step();
    Step();
    // The enter is counted once although a second step follows, and the destruction itself ends
    // the pair with a single exit.
    EXPECT_EQ(killer->enters, 1);
    EXPECT_EQ(killer->exits, 1);
}

TEST_F(PhysicsEvents, VelocityChangeLaunchMovesVelocityTimesTime) {
    auto* go = At("Bullet", {1, 0.625f, 0});
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(7.f);
    // As an impulse this would give 12.5 / 7, about 1.79 m/s; as a velocity change it adds the
    // full 12.5 and shows in Velocity() before any step.
    body->AddForce({0, 0, 12.5f}, ForceMode::VelocityChange);  // whatever the mass
    EXPECT_EQ(body->Velocity(), glm::vec3(0, 0, 12.5f));
    Frames(50, 0.02f);  // 50 fixed steps: 1 s
    EXPECT_NEAR(go->GetTransform()->Position().z, 12.5f, 1e-4f);
    EXPECT_EQ(go->GetTransform()->Position().x, 1.f);
    // The world sees the body where it went.
    body->GetGameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({1, 0.625f, 0}, {0, 0, 1}, hit));
    // The body's centre is at z = 12.5 and the new collider has radius 0.1, so its near side is at
    // 12.4.
    EXPECT_NEAR(hit.distance, 12.4f, 1e-3f);
}

TEST_F(PhysicsEvents, BodiesFollowGravityForcesAndMovePosition) {
    auto* falling = At("Falling", {0, 10, 0})->AddComponent<Rigidbody>();
    auto* pushed = At("Pushed", {0, 0, 0})->AddComponent<Rigidbody>();
    pushed->SetUseGravity(false);
    pushed->SetMass(2.f);
    auto* kinematic = At("Kinematic", {0, 0, 0})->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    kinematic->SetVelocity({5, 0, 0});
    engine::Physics::SetGravity({0, -10, 0});

    pushed->AddForce({4, 0, 0}, ForceMode::Force);  // 2 m/s^2 for one step
    pushed->AddForce({0, 2, 0}, ForceMode::Impulse);  // 1 m/s at once
    kinematic->MovePosition({3, 3, 3});
    EXPECT_EQ(kinematic->Position(), glm::vec3(0.f)) << "MovePosition waits for the step";
    Frames(1, 0.02f);
    EXPECT_NEAR(falling->Velocity().y, -0.2f, 1e-5f);
    // The velocity is updated first and the new value moves the body: -10 * 0.02 = -0.2 m/s, then
    // -0.2 * 0.02 = -0.004 m. Moving by the old velocity would leave it at 10.
    EXPECT_NEAR(falling->Position().y, 10.f - 0.004f, 1e-5f);
    // 4 / 2 kg = 2 m/s^2, times 0.02 s gives 0.04. The impulse is not scaled by time: 2 / 2 kg = 1
    // m/s.
    EXPECT_NEAR(pushed->Velocity().x, 0.04f, 1e-6f);
    EXPECT_NEAR(pushed->Velocity().y, 1.f, 1e-6f);
    EXPECT_EQ(kinematic->Position(), glm::vec3(3.f));
    Frames(10, 0.02f);
    EXPECT_EQ(kinematic->Position(), glm::vec3(3.f)) << "a kinematic body ignores its velocity";
    EXPECT_NEAR(pushed->Velocity().x, 0.04f, 1e-6f) << "a force lasts one step";
    // Disabled bodies stand still; the reset restores gravity.
    falling->SetEnabled(false);
    // Read after the disabling, so that the exact comparison below covers just the five frames
    // spent disabled.
    const float y = falling->Position().y;
    Frames(5, 0.02f);
    EXPECT_EQ(falling->Position().y, y);
    // Kept last because the reset also empties the world: the body pointers above must not be used
    // after it.
    engine::FrameLoop::ResetWorld();
    EXPECT_EQ(engine::Physics::Gravity(), glm::vec3(0, -9.81f, 0));
}

}  // namespace
