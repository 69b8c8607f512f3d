/*
 * Joins the image loader to the backend's CreateTexture; an empty image yields a none handle.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ImageFile.h"

namespace engine {

TextureHandle Renderer::LoadTexture(const std::string& path) {
    Image image = LoadImageFile(path);
    if (image.IsEmpty()) return {};
    return CreateTexture(image.width, image.height, image.rgba);
}

}  // namespace engine
