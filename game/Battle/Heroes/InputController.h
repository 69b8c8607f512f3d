#pragma once
// InputController: the full-screen pointer area of a stage. A press on it starts a drag; each
// frame while pressed, Horizontal is the primary pointer's horizontal movement since the last
// frame in pixels of a screen 1920 wide. Release, disabling or destroying the area clears both
// statics, so a new stage starts unpressed.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace Corvane::UI {

class InputController : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
    ENGINE_TYPE_NAME(InputController)
public:
    static float Horizontal();
    static bool IsPressed();
    // Clears both statics (release, and the test fixtures).
    static void Release();

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

protected:
    void OnUpdate() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    glm::vec2 lastMousePosition{0.f};
};

}  // namespace Corvane::UI
