/*
 * Wraps stb_image and stb_image_write so that callers only handle tightly packed pixels with four
 * bytes each.
 */
#include "engine/render/ImageFile.h"

#include "engine/core/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

Image LoadImageFile(const std::string& path) {
    Image image;
    int channels = 0;
    // The final 4 makes stb convert to four channels whatever the file holds; channels only
    // receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        Log::Error("LoadImageFile: '{}': {}", path, stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
        return {};
    }
    // The pixels are copied because stb owns its buffer, which is freed right after.
    image.rgba.assign(pixels, pixels + size_t(image.width) * size_t(image.height) * 4);
    stbi_image_free(pixels);
    return image;
}

bool WritePng(const std::string& path, std::span<const uint8_t> rgba, int width, int height) {
    ENGINE_FAIL_IF_V(width <= 0 || height <= 0, false, "bad size {}x{}", width, height);
    ENGINE_FAIL_IF_V(rgba.size() < size_t(width) * size_t(height) * 4, false, "{} bytes for {}x{}", rgba.size(),
                     width, height);
    // The last argument is the row stride in bytes: no padding between rows.
    bool ok = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    if (!ok) Log::Error("WritePng: cannot write '{}'", path);
    return ok;
}

}  // namespace engine
