/*
 * Opens SDL video, one window and a GL context, and turns SDL's event queue into PlatformEvents
 * measured in drawable pixels. Create works in a fixed order: video, GL attributes, window,
 * context, with a second round for GLES if the first gives no context. Impl holds the SDL handles,
 * so a set-up that stops part way is undone by its destructor. PollEvents hands each SDL event to
 * Impl::Translate, which drops what it does not handle and keeps the table of live touches
 * current.
 */
#include "engine/platform/Window.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlFlavor flavor = GlFlavor::Core33;
    std::map<SDL_FingerID, int> fingers;  // live touches and the pointer ids they were given

    // The context goes before the window it draws to, and video goes last because both depend on
    // it. Null handles are skipped, so this also unwinds a Create that failed half way.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Mouse coordinates arrive in window points; the game works in drawable pixels.
    glm::vec2 PointsToPixels(float x, float y) const {
        // With a 450-point window backed by 900 pixels, x = 100 becomes 100 * 900 / 450 = 200. The
        // max keeps a zero window size from dividing by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {x * float(dw) / float(std::max(ww, 1)), y * float(dh) / float(std::max(wh, 1))};
    }

    // SDL gives touch positions as fractions of the window, so 0.5 across a 900-pixel drawable is
    // 450 and window points play no part.
    glm::vec2 FingerToPixels(float fx, float fy) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {fx * float(dw), fy * float(dh)};
    }

    // Hands out the smallest id from 1 up that no live touch holds; 0 belongs to the mouse. With
    // touches 1 and 2 down, lifting 1 makes the next touch 1 again. An unknown finger gets -1
    // unless create is set.
    int FingerPointer(SDL_FingerID finger, bool create) {
        auto it = fingers.find(finger);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        int id = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [id](auto& f) { return f.second == id; })) ++id;
        fingers[finger] = id;
        return id;
    }

    bool Translate(const SDL_Event& e, PlatformEvent& out);
};

// A false return means the event is ignored and out has not been written.
bool Window::Impl::Translate(const SDL_Event& e, PlatformEvent& out) {
    using T = PlatformEventType;
    switch (e.type) {
        case SDL_QUIT:
            out = PlatformEvent::Simple(T::Quit);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out = PlatformEvent::Simple(T::FocusGained);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out = PlatformEvent::Simple(T::FocusLost);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                // The event itself carries the size in window points, so the pixel size is asked
                // for here.
                SDL_GL_GetDrawableSize(window, &w, &h);
                out = PlatformEvent::Resize(w, h);
            } else return false;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event. Those are dropped, or one tap would
            // arrive twice, as pointer 0 and as its finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            glm::vec2 p = PointsToPixels(float(e.button.x), float(e.button.y));
            out = PlatformEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, 0, p.x, p.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            glm::vec2 p = PointsToPixels(float(e.motion.x), float(e.motion.y));
            out = PlatformEvent::Pointer(T::PointerMove, 0, p.x, p.y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;  // motion or lift of a touch we never saw land
            // The id was read above, so the lift still reports it while the number becomes free
            // for the next touch.
            if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
            glm::vec2 p = FingerToPixels(e.tfinger.x, e.tfinger.y);
            T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
            out = PlatformEvent::Pointer(type, id, p.x, p.y);
            return true;
        }
        default:
            return false;
    }
}

namespace {

SDL_GLContext TryContext(SDL_Window* window, int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

// The portrait phone shape that fits the display the window opens on; 450 x 975 without a display.
glm::ivec2 PortraitSize() {
    constexpr float kAspect = 9.f / 19.5f, kShare = 0.9f;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {450, 975};
    float h = float(usable.h) * kShare;
    // The height gives way when the matching width would pass 90% of the display. On a usable 1920
    // x 1055 the height limit wins: 949.5 high and 438.2 wide, cut to 438 x 949.
    h = std::min(h, float(usable.w) * kShare / kAspect);
    return {std::max(1, int(h * kAspect)), std::max(1, int(h))};
}

SDL_Window* OpenWindow(const WindowOptions& o, int profile, int major, int minor) {
    // SDL wants the GL attributes before the window exists, since the window's pixel format can
    // depend on them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Both sizes must be positive to count; setting just one still gives the portrait shape.
    const glm::ivec2 size = o.width > 0 && o.height > 0 ? glm::ivec2(o.width, o.height) : PortraitSize();
    return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    ENGINE_FAIL_IF_V(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0, nullptr, "SDL video failed: {}", SDL_GetError());
    // Made only after video has started, because its destructor gives that start back. From here
    // on each early return cleans up through it.
    auto impl = std::make_unique<Impl>();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Core first; a platform that refuses it (or its window) gets GLES 3.0 with the same shaders.
    if (!options.gles) {
        impl->window = OpenWindow(options, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
        if (impl->window) impl->context = TryContext(impl->window, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
        if (!impl->context) Log::Warning("GL 3.3 core unavailable ({}); trying GLES 3.0", SDL_GetError());
    }
    if (!impl->context) {
        // The first window was created for a core profile, so it is replaced rather than reused.
        // With options.gles set there is none yet.
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->window = OpenWindow(options, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        if (impl->window) impl->context = TryContext(impl->window, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        impl->flavor = GlFlavor::Gles30;
    }
    ENGINE_FAIL_IF_V(!impl->context, nullptr, "no GL context: {}", SDL_GetError());
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // The swap interval applies to the current context, so this has to follow MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    Log::Info("GL context: {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

std::vector<PlatformEvent> Window::PollEvents() {
    std::vector<PlatformEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        PlatformEvent out;
        if (impl_->Translate(e, out)) events.push_back(out);
    }
    return events;
}

void Window::Swap() { SDL_GL_SwapWindow(impl_->window); }

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
    return size;
}

// A string_view need not end in a zero byte, which SDL requires, hence the copy.
void Window::SetTitle(std::string_view title) { SDL_SetWindowTitle(impl_->window, std::string(title).c_str()); }

GlFlavor Window::Flavor() const { return impl_->flavor; }

}  // namespace engine
