#pragma once
// RenderFrame: everything one frame shows, as plain data. The scene's cameras, renderers and
// lights fill it each frame; a Renderer draws it. Passes are drawn in list order, so a pass that
// renders into a render texture must come before the passes and UI that show that texture.
// The UI list is drawn last, over every pass, in the screen's pixel space.
#include "engine/render/RenderHandles.h"
#include "engine/render/UiDrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshDraw {
    MeshHandle mesh;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    TextureHandle texture;  // none: the colour alone
    glm::vec2 uvScale{1.0f};
    glm::vec2 uvOffset{0.0f};
    bool lit = true;
    bool transparent = false;  // blended, drawn after the opaque draws, farthest first
};

// A polyline drawn as a ribbon that always faces the camera. Width and colour run from start to
// end along the points; per-point widths or colours, when given (one per point), replace them.
// The texture runs along the ribbon (u from 0 at the start to 1 at the end, v across), scaled and
// offset like a mesh's. Strips draw in ascending (sortingLayer, sortingOrder), list order within
// equal keys; those above the default (0, 0) draw after the billboards, the others before.
struct LineStrip {
    std::vector<glm::vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    std::vector<float> widths;
    std::vector<glm::vec4> colors;
    TextureHandle texture;
    glm::vec2 uvScale{1.0f};
    glm::vec2 uvOffset{0.0f};
    int sortingLayer = 0;  // the rank of the sorting layer (Default 0, Foreground 1)
    int sortingOrder = 0;
};

// The indices of `lines` in drawing order, as described at LineStrip.
std::vector<uint32_t> LineDrawOrder(const std::vector<LineStrip>& lines);
// Whether a strip draws after the billboards (its key is above the default).
inline bool DrawsOverBillboards(const LineStrip& line) {
    return line.sortingLayer > 0 || (line.sortingLayer == 0 && line.sortingOrder > 0);
}

// A camera-facing square (one particle).
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 1.0f;
    glm::vec4 color{1.0f};
    float rotation = 0.0f;  // radians, around the view axis
    TextureHandle texture;
};

struct DirectionalLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
};

struct CameraPass {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool clearColorBuffer = true;
    bool clearDepth = true;
    RenderTextureHandle target;  // none: the screen
    int viewHeight = 0;          // the target's height in pixels (0: not known)

    std::vector<MeshDraw> meshes;
    std::vector<LineStrip> lines;
    std::vector<Billboard> billboards;
    DirectionalLight light;
    glm::vec3 ambient{0.2f};
};

struct RenderFrame {
    std::vector<CameraPass> passes;
    UiDrawList ui;

    // Empties every list but keeps their memory, so a frame refilled each tick allocates nothing.
    void Clear() {
        passes.clear();
        ui.Clear();
    }
};

}  // namespace engine
