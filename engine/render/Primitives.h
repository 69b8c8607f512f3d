#pragma once
// Primitives: the built-in meshes, sized like a common editor's: a unit cube, a sphere of diameter
// 1, a capsule of height 2 and radius 0.5 and a cylinder of height 2 and diameter 1 (all centred on
// the origin, axis Y), a 10 x 10 plane on XZ facing +Y, and a 1 x 1 quad on XY facing +Z.
#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Primitives {
public:
    static Mesh Make(PrimitiveType type);
    static Mesh Cube();
    static Mesh Sphere(int segments = 24, int stacks = 16);
    static Mesh Capsule(int segments = 24, int capStacks = 8);
    static Mesh Cylinder(int segments = 24);
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace engine
