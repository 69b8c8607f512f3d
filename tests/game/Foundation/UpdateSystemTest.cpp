/*
 * Checks which layers UpdateSystem drives for a registered object, how often, and when additions
 * and removals take effect. The tests register recorders through static calls, advance the engine
 * with Frames and compare the logged layers with the number of passes. A system has to exist
 * before anything is registered, so each test but the first creates one at the start. The fixture
 * makes a scene beforehand for the system's game object.
 */
#include "FoundationFixture.h"

#include "Foundation/UpdateSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace Corvane::testing {
namespace {

struct Recorder : IUpdatable {
    std::vector<UpdateLayer> calls;
    void UpdateObject(UpdateLayer layer, float) override { calls.push_back(layer); }
    // Compares for equality, so it relies on the system passing one single layer per call and not
    // the combined mask used at registration.
    int Count(UpdateLayer layer) const { return static_cast<int>(std::count(calls.begin(), calls.end(), layer)); }
};

class UpdateSystemTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::SceneManager::CreateScene("Base");
    }
    static UpdateSystem* MakeSystem(const char* name = "Updates") {
        return engine::GameObject::Create(name)->AddComponent<UpdateSystem>();
    }
};

TEST_F(UpdateSystemTest, RegistrationBeforeAnySystemIsNotRemembered) {
    Recorder r;
    // With no system alive the registration is dropped, not queued, so the system created next has
    // nothing to drive even after three frames.
    UpdateSystem::AddToUpdate(&r, UpdateLayer::Frame);
    MakeSystem();
    Frames(3);
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(UpdateSystemTest, MaskDrivesEachNamedLayerOncePerPass) {
    MakeSystem();
    Recorder r, none;
    UpdateSystem::AddToUpdate(&r, UpdateLayer::Frame | UpdateLayer::LateFrame);
    // A zero mask names no layer, so the registration must lead to no calls at all.
    UpdateSystem::AddToUpdate(&none, static_cast<UpdateLayer>(0));
    Frames(4);
    EXPECT_EQ(r.Count(UpdateLayer::Frame), 4);
    EXPECT_EQ(r.Count(UpdateLayer::LateFrame), 4);
    EXPECT_EQ(r.Count(UpdateLayer::PhysicsStep) + r.Count(UpdateLayer::EndOfFrame), 0);
    EXPECT_TRUE(none.calls.empty());

    Recorder all;
    // 15 sets the four lowest bits, so one registration covers several layers. This recorder is
    // new, so its counts start at zero despite the four frames already run.
    UpdateSystem::AddToUpdate(&all, static_cast<UpdateLayer>(15));
    Frames(6);  // 0.1 s: five fixed steps of 0.02 s
    EXPECT_EQ(all.Count(UpdateLayer::EndOfFrame), 6);
    EXPECT_EQ(all.Count(UpdateLayer::PhysicsStep), 5);
}

TEST_F(UpdateSystemTest, AddedAndRemovedBeforeAPassIsNeverDrivenAndDuplicatesRunTwice) {
    UpdateSystem* system = MakeSystem();
    Recorder gone, twice;
    UpdateSystem::AddToUpdate(&gone, UpdateLayer::Frame);
    // No pass runs between the two calls, so the pending addition must be cancelled before it is
    // ever driven.
    UpdateSystem::RemoveFromUpdate(&gone, UpdateLayer::Frame);
    UpdateSystem::AddToUpdate(&twice, UpdateLayer::Frame);
    UpdateSystem::AddToUpdate(&twice, UpdateLayer::Frame);
    Frames(1);
    EXPECT_TRUE(gone.calls.empty());
    EXPECT_EQ(twice.Count(UpdateLayer::Frame), 2);

    UpdateSystem::RemoveFromUpdate(&twice, UpdateLayer::Frame);
    Frames(1);
    // Two calls from the first frame plus one from the registration that is left make 3.
    EXPECT_EQ(twice.Count(UpdateLayer::Frame), 3) << "one removal takes one registration";
    EXPECT_EQ(system->Container(UpdateLayer::Frame)->ObjectsToUpdate().size(), 1u);
}

TEST_F(UpdateSystemTest, ChangesDuringAPassApplyFromTheNextPass) {
    MakeSystem();
    struct Adder : Recorder {
        Recorder* other = nullptr;
        void UpdateObject(UpdateLayer layer, float dt) override {
            Recorder::UpdateObject(layer, dt);
            // Clearing the pointer with std::exchange means the other recorder is registered once,
            // however many passes run.
            if (other) UpdateSystem::AddToUpdate(std::exchange(other, nullptr), UpdateLayer::Frame);
        }
    } adder;
    Recorder late;
    adder.other = &late;
    UpdateSystem::AddToUpdate(&adder, UpdateLayer::Frame);
    Frames(1);
    // The addition was made in the middle of this pass, so the new object has to wait for the next
    // frame.
    EXPECT_TRUE(late.calls.empty());
    Frames(1);
    EXPECT_EQ(late.Count(UpdateLayer::Frame), 1);
}

TEST_F(UpdateSystemTest, SecondSystemRemovesItselfWhileTheFirstLives) {
    UpdateSystem* first = MakeSystem("First");
    // The handle turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> second = MakeSystem("Second")->GetGameObject();
    Frames(1);
    EXPECT_EQ(UpdateSystem::Instance(), first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Corvane::testing
