#include "engine/render/VectorImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

// SDL returns an empty string when no error is set, so the fallback keeps the message from being
// blank.
std::string LastSdlError(const char* fallback) {
    const char* e = SDL_GetError();
    return (e && *e) ? std::string(e) : std::string(fallback);
}

// Copies a surface into top-down RGBA8 rows, whatever its pixel format.
Image ToImage(SDL_Surface* surface) {
    Image image;
    // RGBA32 means the bytes lie in R, G, B, A order on either endianness. The conversion makes a
    // new surface, freed here; the one passed in stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be wider than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * size_t(image.width) * 4, src + size_t(y) * size_t(rgba->pitch),
                    size_t(image.width) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

RasteriseResult RasteriseSvg(std::string_view svg, int width) {
    RasteriseResult result;
    // The loader finds nothing to draw in text without an <svg> element, and then still returns a
    // surface; refuse such text here so that it reads as the error it is.
    if (svg.find("<svg") == std::string_view::npos) {
        result.error = "no <svg> element";
        return result;
    }
    // Otherwise a failure that sets no message could report an older, unrelated one.
    SDL_ClearError();
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        result.error = LastSdlError("cannot open the text");
        return result;
    }
    // A zero height lets the loader derive it from the aspect ratio; a negative width is treated
    // as 0, the picture's own size.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width > 0 ? width : 0, 0);
    SDL_RWclose(rw);
    if (!surface) {
        result.error = LastSdlError("not a readable SVG");
        return result;
    }
    if (surface->w <= 0 || surface->h <= 0) {
        result.error = "the picture has no size";
    } else {
        result.image = ToImage(surface);
        if (result.image.IsEmpty()) result.error = LastSdlError("cannot convert the pixels");
    }
    SDL_FreeSurface(surface);
    return result;
}

Image PlaceholderImage() {
    constexpr int kSize = 16, kCell = 4;
    Image image{kSize, kSize, std::vector<uint8_t>(size_t(kSize) * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Cells alternate by the parity of column plus row: pixel (5, 2) is in cell (1, 0),
            // sum 1, so black.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = image.rgba.data() + (size_t(y) * kSize + size_t(x)) * 4;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace engine
