/*
 * Combines a graphic's colour, tint and fade alpha into its draw colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

glm::vec4 Graphic::DrawColor(float alpha) const {
    glm::vec4 c = color_ * tint_;
    // Fading touches alpha only; the colour channels are not premultiplied.
    c.a *= alpha;
    return c;
}

void Graphic::BindFields(FieldBinder& b) {
    b.Value("color", color_);
    b.Value("raycastTarget", raycastTarget_);
}

}  // namespace engine
