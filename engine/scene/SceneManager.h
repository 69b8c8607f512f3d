#pragma once
// SceneManager: the loaded scenes in load order. Index 0 is the base scene, loaded at start and
// never unloaded by the game; content scenes are loaded additively by path and unloaded by index.
// Loads and unloads are asynchronous: they complete on a later frame, and the returned operation
// reports when. A hidden scene holds the objects marked DontDestroyOnLoad; it is not counted.
#include "engine/scene/AsyncOperation.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneManager {
public:
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByPath(std::string_view path);

    // Creates an empty loaded scene at once (tests, tools).
    static Scene* CreateScene(std::string name);
    // Loads the scene file at `path` (under the content folder, without ".json") at once.
    // Returns none, with an error line, when the path names no scene.
    static Scene* LoadScene(std::string_view path);
    // Additive load that completes on the next frame. A path that names no scene completes with
    // Succeeded() false and an error line; nothing is added.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string path);
    // Unloads the scene at `index` on the next frame, destroying its objects.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int index);
    // Releases cached assets that nothing else holds.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // The hidden scene of objects that survive scene changes.
    static Scene* PersistentScene();

    // Runs the pending loads and unloads (called once per frame by the frame loop).
    static void ProcessPending();
    // Destroys every scene and pending operation (engine shutdown, test fixtures).
    static void Reset();
};

}  // namespace engine
