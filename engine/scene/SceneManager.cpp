/*
 * Owns the loaded scenes, the active-scene pointer, the hidden persistent scene and a queue of
 * deferred operations, all in one function-local state. Async calls only append to the queue and
 * hand back a shared operation; ProcessPending later does the work and completes it. Scene indices
 * are plain vector positions, so they shift down when an earlier scene is unloaded.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct PendingOp {
    enum Kind { Load, Unload, ReleaseAssets } kind;
    std::string path;
    int index = 0;
    int requestFrame = 0;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    std::vector<PendingOp> pending;
};

State& S() {
    static State state;
    return state;
}

std::shared_ptr<AsyncOperation> Queue(PendingOp op) {
    op.requestFrame = Time::FrameCount();
    op.op = std::make_shared<AsyncOperation>();
    // Taken before op is moved into the queue, so caller and queue share one operation.
    auto result = op.op;
    S().pending.push_back(std::move(op));
    return result;
}

Scene* AddScene(std::unique_ptr<Scene> scene, const std::vector<GameObject*>& roots) {
    Scene* raw = scene.get();
    S().scenes.push_back(std::move(scene));
    // Done before the roots are added, so hooks run by AddRoot already find an active scene. Later
    // additive loads leave the active scene as it is.
    if (!S().active) S().active = raw;
    for (GameObject* root : roots) raw->AddRoot(root);
    return raw;
}

Scene* LoadNow(std::string_view path) {
    auto built = TreeBuilder::BuildScene(path);
    if (!built.ok) return nullptr;
    // The name is what follows the last slash: "levels/intro" gives "intro", and a path without a
    // slash is used whole.
    std::string name(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
    return AddScene(std::make_unique<Scene>(name, std::string(path)), built.roots);
}

bool UnloadNow(int index) {
    auto& scenes = S().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        Log::Error("SceneManager: no scene at index {} to unload ({} loaded)", index, scenes.size());
        return false;
    }
    // The scene leaves the list and the active pointer moves on before its objects are destroyed,
    // so lookups made during destruction no longer return it.
    std::unique_ptr<Scene> scene = std::move(scenes[static_cast<size_t>(index)]);
    scenes.erase(scenes.begin() + index);
    if (S().active == scene.get()) S().active = scenes.empty() ? nullptr : scenes.front().get();
    scene->DestroyAll();
    return true;
}

}  // namespace

int SceneManager::SceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return S().scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetActiveScene() {
    // AddScene makes the new scene active, so callers always get a scene.
    if (!S().active) CreateScene("Untitled");
    return S().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : S().scenes) {
        if (s.get() == scene) {
            S().active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) {
    for (auto& s : S().scenes) {
        if (s->Path() == path) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::CreateScene(std::string name) { return AddScene(std::make_unique<Scene>(name, ""), {}); }

Scene* SceneManager::LoadScene(std::string_view path) { return LoadNow(path); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string path) {
    return Queue({PendingOp::Load, std::move(path)});
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int index) {
    // The index is resolved when the operation runs, so it counts positions after the operations
    // queued before it.
    return Queue({PendingOp::Unload, {}, index});
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    return Queue({PendingOp::ReleaseAssets});
}

Scene* SceneManager::PersistentScene() {
    if (!S().persistent) S().persistent = std::make_unique<Scene>("DontDestroyOnLoad", "");
    return S().persistent.get();
}

void SceneManager::ProcessPending() {
    const int frame = Time::FrameCount();
    auto& pending = S().pending;
    // Operations complete on a frame after the one that asked for them, in request order.
    for (size_t i = 0; i < pending.size(); ++i) {
        // Equal frames mean it was queued this frame, perhaps by work done earlier in this loop.
        if (pending[i].requestFrame >= frame) continue;
        PendingOp op = std::move(pending[i]);
        // Erased before it runs, because the work may append to this vector. The i-- cancels the
        // loop's ++i, so the element that slides into this slot is visited next; at index 0 the
        // unsigned wrap is undone the same way.
        pending.erase(pending.begin() + static_cast<long>(i--));
        bool ok = true;
        switch (op.kind) {
            case PendingOp::Load: ok = LoadNow(op.path) != nullptr; break;
            case PendingOp::Unload: ok = UnloadNow(op.index); break;
            case PendingOp::ReleaseAssets: Resources::UnloadUnused(); break;
        }
        op.op->Complete(ok);
    }
}

void SceneManager::Reset() {
    // Queued operations are dropped without Complete being called.
    S().pending.clear();
    while (!S().scenes.empty()) UnloadNow(SceneCount() - 1);
    if (S().persistent) S().persistent->DestroyAll();
    S().persistent.reset();
    S().active = nullptr;
}

}  // namespace engine
