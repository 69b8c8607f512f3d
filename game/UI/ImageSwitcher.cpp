/*
 * Puts one of two bound sprites on the bound image, chosen by the flag passed to SetActive;
 * without a live image the call does nothing.
 */
#include "UI/ImageSwitcher.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI {

void ImageSwitcher::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "image", image);
    engine::Bind(b, "activeSprite", activeSprite);
    engine::Bind(b, "inactiveSprite", inactiveSprite);
}

void ImageSwitcher::SetActive(bool v) {
    if (engine::UiImage* img = image.Get()) img->SetSprite(v ? activeSprite : inactiveSprite);
}

}  // namespace Corvane::UI
