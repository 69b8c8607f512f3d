/*
 * Draws an image as one quad, cut on the right by the fill amount.
 */
#include "engine/ui/UiImage.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

// NaN would pass through std::clamp, so non-finite values become 0.
void UiImage::SetFillAmount(float v) { fillAmount_ = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

void UiImage::Draw(const UiDrawArgs& a) {
    if (fillAmount_ <= 0.f) return;
    UiRect rect = a.rect;
    rect.width *= fillAmount_;
    // Asks for the full size, so the fill does not change a vector sprite's raster width.
    const TextureHandle texture =
        sprite_ ? sprite_->Texture(UiSystem::GetRenderer(), a.rect.width, a.rect.height) : TextureHandle{};
    // At 0.25 a 200-pixel image draws 50 pixels showing the texture's left quarter.
    a.list.AddQuad(rect, DrawColor(a.alpha), texture, UiRect{0, 0, fillAmount_, 1});
}

void UiImage::BindFields(FieldBinder& b) {
    Graphic::BindFields(b);
    Bind(b, "sprite", sprite_);
    b.Value("fillAmount", fillAmount_);
    if (b.IsReading()) SetFillAmount(fillAmount_);
}

}  // namespace engine
