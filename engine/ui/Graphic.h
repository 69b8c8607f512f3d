#pragma once
// Graphic: a component that draws into its object's rectangle (Image, RawImage, Text) and, as a
// raycast target, takes pointer hits there. Its colour is multiplied by a tint (set by buttons on
// state changes) and by the alpha of the fade groups above it.
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine {

class RectTransform;

struct UiDrawArgs {
    UiDrawList& list;
    UiRect rect;        // the object's rectangle in draw-list pixels
    float alpha = 1.f;  // fade groups above
    float pixelScale = 1.f;
};

class Graphic : public Component {
public:
    static constexpr std::string_view TypeName = "Graphic";

    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 c) { color_ = c; }
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 t) { tint_ = t; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    RectTransform* Rect() const;

    virtual void Draw(const UiDrawArgs& args) = 0;
    void BindFields(FieldBinder& b) override;

protected:
    glm::vec4 DrawColor(float alpha) const;

private:
    glm::vec4 color_{1.f};
    glm::vec4 tint_{1.f};
    bool raycastTarget_ = true;
};

}  // namespace engine
