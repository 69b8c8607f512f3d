#pragma once
// TutorialUIElement: the focus overlay of one element of a screen. Construction dims the whole
// screen with "TutorialBackground" (its last child, catching every touch unless told to let them
// through), raises the element above it in a canvas of its own that still takes touches, and places
// the tutorial arrow on it. Dispose removes all of it; parts already destroyed with their screen are
// skipped.
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
}  // namespace engine

namespace Corvane::UI {
class ScreenUI;
class TutorialArrow;
}  // namespace Corvane::UI

namespace Corvane::Tutorials {

class TutorialUIElement {
public:
    static constexpr int kSortingOrder = 10005;
    static constexpr int kAllShaderChannels = 31;

    TutorialUIElement(UI::ScreenUI* screen, engine::GameObject* element, bool invert);
    void Dispose();
    // The dimming stays drawn but no longer catches touches (while the element refuses presses).
    void LetTapsThrough(bool through);

    engine::GameObject* BackgroundObject() const { return backgroundObject.Get(); }
    UI::TutorialArrow* Arrow() const { return arrow.Get(); }

private:
    void MakeBackground(UI::ScreenUI* screen);
    void RaiseElement(engine::GameObject* element);
    void PlaceArrow(engine::GameObject* element, bool invert);

    engine::Ref<engine::GameObject> backgroundObject;
    engine::Ref<engine::GraphicRaycaster> backgroundRaycaster;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<UI::TutorialArrow> arrow;
};

}  // namespace Corvane::Tutorials
