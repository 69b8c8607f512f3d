#pragma once
// VectorImage: SVG pictures rasterised into RGBA8 pixels (SDL2_image's SVG loader), at whatever
// width the caller needs; the height follows the picture's own aspect ratio.
#include "engine/render/ImageFile.h"

#include <string>
#include <string_view>

namespace engine {

struct RasteriseResult {
    Image image;        // empty when the text is not a readable SVG
    std::string error;  // why, when empty
};

// width 0 rasterises at the picture's own size (its width and height attributes).
RasteriseResult RasteriseSvg(std::string_view svg, int width = 0);

// A small magenta and black checker, shown in place of a picture that could not be read.
Image PlaceholderImage();

}  // namespace engine
