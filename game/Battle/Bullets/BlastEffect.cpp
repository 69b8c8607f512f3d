/*
 * Creates a blast effect and sizes it to the blast.
 */
#include "Battle/Bullets/BlastEffect.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Corvane::Bullets {

engine::GameObject* SpawnBlastEffect(const engine::Template* effect, glm::vec3 point, float radius) {
    engine::GameObject* go = engine::Instantiate(effect);
    if (!go) return nullptr;
    // Placed before it is activated, so nothing that starts on activation runs at the template's
    // position.
    go->GetTransform()->SetPosition(point);
    go->SetActive(true);
    go->GetTransform()->SetLocalScale(glm::vec3(radius));
    return go;
}

}  // namespace Corvane::Bullets
