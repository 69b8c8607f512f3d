#pragma once
// SceneReference: a designer-set reference to a scene by its path, as the scene manager loads it
// ("Scenes/MainMenu"). Held by the game controller (the main menu) and by every stage config; the
// game reads only the path. Empty when constructed.
#include "engine/assets/FieldBinder.h"

#include <string>

class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string path) : scenePath(std::move(path)) {}

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    const std::string& RawScenePath() const { return scenePath; }
    operator const std::string&() const { return scenePath; }

    void Bind(engine::FieldBinder& b) { engine::Bind(b, "scenePath", scenePath); }

private:
    std::string scenePath;
};
