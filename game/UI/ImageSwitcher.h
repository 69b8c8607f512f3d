#pragma once
// ImageSwitcher: an image with two pictures, one for each state.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace Corvane::UI {

class ImageSwitcher : public engine::Component {
    ENGINE_TYPE_NAME(ImageSwitcher)
public:
    void SetActive(bool v);
    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<engine::UiImage> image;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> inactiveSprite;
};

}  // namespace Corvane::UI
