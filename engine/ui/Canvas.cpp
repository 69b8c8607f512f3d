#include "engine/ui/Canvas.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

bool Canvas::IsRootCanvas() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    return !rt || !rt->ParentRect();
}

float Canvas::ScaleFactor() const {
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.f;
    const float w = std::log2(float(Screen::Width()) / referenceResolution_.x);
    const float h = std::log2(float(Screen::Height()) / referenceResolution_.y);
    const float match = std::clamp(matchWidthOrHeight_, 0.f, 1.f);
    return std::exp2(w + (h - w) * match);
}

glm::vec2 Canvas::CanvasSize() const {
    return glm::vec2(float(Screen::Width()), float(Screen::Height())) / ScaleFactor();
}

glm::mat4 Canvas::CanvasToScreenMatrix() const {
    const float s = ScaleFactor();
    const glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.f));
    return glm::scale(m, glm::vec3(s, s, 1.f));
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    return glm::vec2(p.x, float(Screen::Height()) - p.y) / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    const glm::vec2 s = p * ScaleFactor();
    return {s.x, float(Screen::Height()) - s.y};
}

void Canvas::OnActivated() { UiSystem::RegisterCanvas(this); }
void Canvas::OnDeactivated() { UiSystem::UnregisterCanvas(this); }

void Canvas::BindFields(FieldBinder& b) {
    b.Value("overrideSorting", overrideSorting_);
    b.Value("sortingOrder", sortingOrder_);
    b.Value("additionalShaderChannels", additionalShaderChannels_);
    b.Value("referenceResolution", referenceResolution_);
    b.Value("matchWidthOrHeight", matchWidthOrHeight_);
}

}  // namespace engine
