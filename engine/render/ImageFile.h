#pragma once
// ImageFile: reading images (PNG, JPEG, TGA, BMP through stb_image) into RGBA8 pixels and writing
// PNG screenshots. Rows are top-down in both directions.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Returns an empty image (and logs) when the file is missing or not an image.
Image LoadImageFile(const std::string& path);
bool WritePng(const std::string& path, std::span<const uint8_t> rgba, int width, int height);

}  // namespace engine
