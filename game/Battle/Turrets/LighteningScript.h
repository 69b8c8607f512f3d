#pragma once
// LighteningScript: a jittering lightning line from its own position through its targets, in
// order, with an animated frame sheet on its material. The first enabling initializes it; every
// step (framesPerSecond a second of game time) redraws the jitter and moves to the next sheet
// frame. Disabling hides the line and ends the routine at its next step; enabling again
// initializes it anew and keeps counting frames from where it stopped. The tesla turret fills
// the targets and enables it for each discharge. The frame sheet is set on the material asset
// itself, so every line with the same material shows the same frame.
#include "engine/routines/Routine.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

class LighteningScript : public engine::Component {
    ENGINE_TYPE_NAME(LighteningScript)
public:
    static constexpr const char* SortingLayer = "Foreground";
    static constexpr int SortingOrder = 500;

    std::vector<engine::Ref<engine::Transform>> targets;
    float jitterDisplacement = 0.3f;
    std::shared_ptr<engine::Material> mat;
    int columns = 2;
    int rows = 8;
    float framesPerSecond = 10.f;
    bool randomize = false;
    int pointsPerSegment = 4;
    float lineScale = 1.f;
    bool zDisplacement = false;

    void Initialize();

    int Index() const { return index; }
    bool IsRunning() const { return run; }
    engine::LineRenderer* Line() const { return rend.Get(); }
    const std::vector<glm::vec2>& Offsets() const { return offsets; }
    glm::vec2 Size() const { return size; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine updateTiling();
    void Step();
    glm::vec3 RandomOffset(float amount) const;

    int index = 0;
    bool run = false;
    bool started = false;
    engine::Ref<engine::LineRenderer> rend;
    std::vector<glm::vec2> offsets;
    glm::vec2 size{0.f, 0.f};
    float minWorldY = 1.f;
};
