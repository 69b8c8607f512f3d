/*
 * Gives physics tests a world in which the physics components are registered, and builders that
 * create an object, place it, and attach and size one collider. The collider builders go through
 * At, so the object is placed and on its layer before the collider is added. They return raw
 * pointers that the tests do not free.
 */
#pragma once
// A fresh engine world with the physics types registered, and one-line builders of collider objects.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <string>

namespace physics_test {

class PhysicsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterPhysicsTypes();
    }

    static engine::GameObject* At(std::string name, glm::vec3 position, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(std::move(name));
        go->GetTransform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    static engine::SphereCollider* Sphere(glm::vec3 position, float radius, int layer = 0) {
        auto* c = At("Sphere", position, layer)->AddComponent<engine::SphereCollider>();
        c->SetRadius(radius);
        return c;
    }
    static engine::BoxCollider* Box(glm::vec3 position, glm::vec3 size, int layer = 0) {
        auto* c = At("Box", position, layer)->AddComponent<engine::BoxCollider>();
        c->SetSize(size);
        return c;
    }
    // The axis is 0, 1 or 2 for x, y or z, and the height is measured over both caps. There is no
    // layer parameter, so a capsule starts on layer 0.
    static engine::CapsuleCollider* Capsule(glm::vec3 position, float radius, float height, int axis) {
        auto* c = At("Capsule", position)->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(height);
        c->SetDirection(axis);
        return c;
    }
};

}  // namespace physics_test
