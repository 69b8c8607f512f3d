#pragma once
// NavMeshBuilder: runs Recast's single-mesh pipeline over a NavGeometry (voxelise the triangles,
// drop the cells under obstacle boxes, shrink the walkable area by the agent radius, trace regions
// into polygons) and packs the result as one Detour tile. Every walkable polygon gets the walk flag,
// which the default query filter requires.
#include "engine/nav/NavGeometry.h"

#include <memory>

namespace engine {

struct NavTileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };
    std::unique_ptr<unsigned char, Free> bytes;  // allocated by Detour, owned until a dtNavMesh takes it
    int size = 0;
    int polyCount = 0;

    explicit operator bool() const { return bytes != nullptr; }
};

class NavMeshBuilder {
public:
    static constexpr unsigned short kWalkFlag = 1;

    // Empty data, with an error line naming the failed step, when nothing walkable is left.
    static NavTileData Build(const NavGeometry& geometry, const NavBuildSettings& settings);
};

}  // namespace engine
