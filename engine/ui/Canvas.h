#pragma once
// Canvas: the root of a UI tree, or a nested canvas inside one. A root canvas covers the screen
// and is scaled from the reference resolution (1920 x 1080 unless set): the scale blends the
// width and height ratios in log space by matchWidthOrHeight (0 = match width, 1 = height).
// A nested canvas with overrideSorting draws (and is hit) in its own place in the canvas order
// given by sortingOrder; without it, it draws inline with its parent canvas.
// Active canvases register themselves with the UI system while enabled.
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    static constexpr std::string_view TypeName = "Canvas";

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v, UiSystem::MarkLayoutChanged(); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v, UiSystem::MarkLayoutChanged(); }
    // Bit flags of extra vertex channels asked for by the content; kept for the renderer.
    int AdditionalShaderChannels() const { return additionalShaderChannels_; }
    void SetAdditionalShaderChannels(int v) { additionalShaderChannels_ = v, UiSystem::MarkLayoutChanged(); }

    glm::vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 v) { referenceResolution_ = v, UiSystem::MarkLayoutChanged(); }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v, UiSystem::MarkLayoutChanged(); }
    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode m) { scaleMode_ = m, UiSystem::MarkLayoutChanged(); }
    float MaxAspect() const { return maxAspect_; }
    void SetMaxAspect(float v) { maxAspect_ = v, UiSystem::MarkLayoutChanged(); }

    // The part of the screen a root canvas covers, in pixels (origin top-left).
    UiRect ScreenArea() const;

    bool IsRootCanvas() const;
    // Pixels per canvas unit of a root canvas for the current screen size.
    float ScaleFactor() const;
    // The screen in canvas units (root canvas).
    glm::vec2 CanvasSize() const;
    // Canvas units (centred on the screen) to screen pixels, y up.
    glm::mat4 CanvasToScreenMatrix() const;
    // A screen point (pixels, origin top-left) in canvas units, origin at the lower-left corner.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int additionalShaderChannels_ = 0;
    glm::vec2 referenceResolution_{1920.f, 1080.f};
    float matchWidthOrHeight_ = 0.5f;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::MatchWidthOrHeight;
    float maxAspect_ = 0.f;
};

// GraphicRaycaster: lets pointer input hit the graphics of the canvas on the same object. A
// canvas without an enabled raycaster is drawn but never hit.
class GraphicRaycaster : public Component {
public:
    static constexpr std::string_view TypeName = "GraphicRaycaster";
    std::string_view GetTypeName() const override { return TypeName; }
};

}  // namespace engine
