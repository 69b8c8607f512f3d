/*
 * Brings the UI up in one call: component types first, then the sprite asset and its loaders, then
 * the frame hooks and the animated properties.
 */
#include "engine/ui/UiModule.h"

#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimatedProperties.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RegisterUiTypes() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<GraphicRaycaster>();
    // Its TypeName is "Image", the same name under which RegisterUiAnimatedProperties files its
    // colour.
    ComponentRegistry::Register<UiImage>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Slider>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<FadeGroup>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<LayoutElement>();
    ComponentRegistry::Register<Button>();
    AssetRegistry::Register<Sprite>();
    Sprite::RegisterLoader();
    // Install removes the hooks of an earlier call before it adds new ones, so a repeated call
    // does not process input or render twice in a frame.
    UiSystem::Install();
    RegisterUiAnimatedProperties();
}

}  // namespace engine
