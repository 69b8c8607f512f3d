#pragma once
// Primitives: the built-in meshes, sized like a common editor's: a unit cube, a sphere of diameter
// 1, a capsule of height 2 and radius 0.5 and a cylinder of height 2 and diameter 1 (all centred on
// the origin, axis Y), a 10 x 10 plane on XZ facing +Y, and a 1 x 1 quad on XY facing +Z.
// The round ones come in three levels of detail: the full one; a low one with half the facets
// around (and fewer rings) for primitives that show small, whose facets then stay within a pixel
// or two; and a tiny one with a third of them for primitives a few dozen pixels across, whose
// outline stays within about a pixel of the round one. The driver's per-triangle work is most of
// a frame's cost on a software rasteriser.
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
enum class PrimitiveDetail { Full, Low, Tiny };

class Primitives {
public:
    // A round primitive shows small when its round part's diameter spans less than this share of
    // the view's height.
    static constexpr float kLowDetailViewShare = 0.05f;
    // And tiny when it spans fewer pixels than this.
    static constexpr float kTinyDetailPixels = 32.0f;

    static Mesh Make(PrimitiveType type, PrimitiveDetail detail = PrimitiveDetail::Full);
    // The detail a primitive needs under that model matrix in that view, of that many pixels in
    // height (0: not known): for a round primitive in front of the camera, Tiny when it spans few
    // pixels, Low when it shows small; Full otherwise.
    static PrimitiveDetail DetailFor(PrimitiveType type, const glm::mat4& model, const glm::mat4& view,
                                     const glm::mat4& projection, int viewHeightPixels);
    static Mesh Cube();
    static Mesh Sphere(int segments = 24, int stacks = 16);
    static Mesh Capsule(int segments = 24, int capStacks = 8);
    static Mesh Cylinder(int segments = 24);
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace engine
