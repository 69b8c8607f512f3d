#include "engine/ui/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"

namespace engine {

TextureHandle Sprite::Texture(Renderer* renderer) {
    if (!renderer || pixels_.IsEmpty()) return {};
    if (uploadedTo_ != renderer || !renderer->IsAlive(texture_)) {
        texture_ = renderer->CreateTexture(pixels_.width, pixels_.height, pixels_.rgba);
        uploadedTo_ = renderer;
    }
    return texture_;
}

void Sprite::RegisterLoader() {
    Resources::RegisterFileLoader(".png", [](const std::string& file) -> std::shared_ptr<Asset> {
        engine::Image pixels = LoadImageFile(file);
        if (pixels.IsEmpty()) return nullptr;
        return std::make_shared<Sprite>(std::move(pixels));
    });
}

}  // namespace engine
