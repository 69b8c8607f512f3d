#pragma once
// Window: the game's one SDL window and its GL context (3.3 core, or GLES 3.0 when core is refused),
// double-buffered with a 24-bit depth buffer. It owns SDL video for as long as it lives. GL entry
// points come from libepoxy, so a renderer may issue GL calls as soon as Create has returned.
// Headless runs pick SDL's offscreen driver through SDL_VIDEODRIVER; nothing here forces a driver.
#include "engine/platform/PlatformEvent.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A width or height of 0 asks for the portrait phone shape: 9 : 19.5, at most 90% of the display's
// usable height (and width), since the game's screens are laid out for a portrait phone.
struct WindowOptions {
    std::string title;  // the executable names its window
    int width = 0;
    int height = 0;
    bool resizable = true;
    bool hidden = false;  // tests and tools render without showing anything
    bool vsync = false;
    // Ask for GLES 3.0 straight away (devices known to lack desktop GL, and tests of that path).
    bool gles = false;
};

enum class GlFlavor { Core33, Gles30 };

class Window {
public:
    // Returns none (after logging why) when SDL video or every GL context kind fails.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains SDL's queue and returns what the game cares about, in arrival order.
    std::vector<PlatformEvent> PollEvents();
    void Swap();
    glm::ivec2 DrawableSize() const;
    void SetTitle(std::string_view title);

    // Which context kind was granted; the renderer picks its shader prefix from the live context.
    GlFlavor Flavor() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
