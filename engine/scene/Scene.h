#pragma once
// Scene: a loaded set of root GameObjects, in root order. Scenes are created and destroyed by the
// SceneManager; a Scene pointer stays valid while the scene is loaded.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    bool IsLoaded() const { return loaded_; }

    // Adds a detached object as the last root; runs its hooks when it becomes active.
    void AddRoot(GameObject* object);
    // Takes a root out without destroying it (it becomes detached).
    void RemoveRoot(GameObject* object);
    // Destroys every root at once.
    void DestroyAll();

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;

    std::string name_;
    std::string path_;
    std::vector<GameObject*> roots_;
    bool loaded_ = true;
};

}  // namespace engine
