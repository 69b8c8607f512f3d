/*
 * Turns one JSON document per template into object trees. BuildCopy replays the stored plan while
 * that still serves and otherwise walks the JSON; the copy stays detached until Place attaches it.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TemplatePlan.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

namespace engine {

Template::Template() : document_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
Template::~Template() = default;

void Template::OnLoaded(const nlohmann::json& document) {
    *document_ = document;
    // The plan records a build of the previous document, so keeping it would go on producing the
    // old tree.
    plan_.reset();
}

const nlohmann::json& Template::Document() const { return *document_; }

GameObject* Template::BuildCopy() const {
    if (plan_ && plan_->IsCurrent()) {
        if (GameObject* go = plan_->Build()) return go;
    }
    // Reached on the first copy, with an outdated plan, or when the replay gave none. The old plan
    // is replaced only once the new recording is complete.
    auto plan = std::make_unique<TemplatePlan>();
    GameObject* go = TreeBuilder::BuildTemplate(*this, plan.get());
    plan->FinishRecording();
    plan_ = std::move(plan);
    return go;
}

static GameObject* Place(GameObject* go, Transform* parent) {
    if (parent) {
        go->GetTransform()->SetParent(parent, false);
    } else {
        SceneManager::GetActiveScene()->AddRoot(go);
    }
    return go;
}

GameObject* Instantiate(const Template* templ, Transform* parent) {
    if (!templ) return nullptr;
    return Place(templ->BuildCopy(), parent);
}

GameObject* Instantiate(const Template* templ, glm::vec3 position, glm::quat rotation, Transform* parent) {
    if (!templ) return nullptr;
    GameObject* go = templ->BuildCopy();
    Transform* t = go->GetTransform();
    // The pose is set before attaching, so hooks run by the attachment see it. With an unrotated,
    // unscaled parent at (10,0,0), position (12,0,0) becomes local (2,0,0).
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    t->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return Place(go, parent);
}

}  // namespace engine
