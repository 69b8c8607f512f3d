/*
 * Keeps a scene's ordered root list in step with each root's scene_ pointer. AddRoot links both
 * sides before it refreshes the active state, so activation hooks already see the object in its
 * scene.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

Scene::~Scene() { DestroyAll(); }

void Scene::AddRoot(GameObject* object) {
    if (!object) return;
    if (object->scene_ || object->GetTransform()->Parent()) {
        Log::Error("Scene '{}': '{}' already belongs to a scene or a parent", name_, object->Name());
        return;
    }
    object->scene_ = this;
    roots_.push_back(object);
    object->RefreshActiveInHierarchy();
    if (object->ActiveInHierarchy()) Lifecycle::OnHierarchyActivated(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
    object->scene_ = nullptr;
}

void Scene::DestroyAll() {
    // The list is reread on each pass, so roots that come or go during destruction are handled
    // too; [A, B] starts with B.
    while (!roots_.empty()) {
        GameObject* root = roots_.back();
        Lifecycle::DestroyNow(root);
        // A root that refused to go (already being destroyed) must not stall the loop.
        if (!roots_.empty() && roots_.back() == root) roots_.pop_back();
    }
    loaded_ = false;
}

}  // namespace engine
