/*
 * Turns walkable triangles and obstacle boxes into one block of Detour tile bytes. Build checks
 * the input, converts the settings to cell units, then passes the result of each Recast stage to
 * the next: heightfield, compact field, contours, polygons, detail mesh, and finally Pack. A
 * failed stage ends the run with empty NavTileData. The intermediate Recast objects sit in owning
 * pointers, so an early return frees whatever was built so far.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Error.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// Detour allocated these bytes with its own allocator, so they must go back through dtFree and not
// delete.
void NavTileData::Free::operator()(unsigned char* bytes) const { dtFree(bytes); }

namespace {

// The free function is a template argument, so the deleter holds no data and each Recast type is
// tied to its matching rcFree call.
template <class T, void (*F)(T*)> struct RcDeleter {
    void operator()(T* p) const { F(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Both cell sizes are divisors in MakeConfig, so zero is refused here. A NaN fails its comparison
// and is refused too. Radius and climb may be zero.
bool ValidSettings(const NavBuildSettings& s) {
    return s.cellSize > 0.f && s.cellHeight > 0.f && s.agentHeight > 0.f && s.agentRadius >= 0.f &&
           s.agentClimb >= 0.f;
}

// Reads the first vertex without a check, so ValidTriangles must have passed before.
rcConfig MakeConfig(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    // Recast wants whole cells. Height and radius round up and climb rounds down, so the voxel
    // agent never fits or climbs where the real one could not. With cells 0.3 high, a height of 2
    // gives 6.67, so 7 cells, and a climb of 0.4 gives 1.33, so 1 cell.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // 12 world units expressed in cells: a cell size of 0.25 gives 48.
    c.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    c.maxSimplificationError = 1.3f;
    // Region areas count cells, so their world size shrinks with the cell size: at 0.25, 64 cells
    // cover 4 square units. An isolated walkable patch smaller than that is dropped.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon; a larger value would make Pack fail.
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = s.cellSize * 6.f;
    c.detailSampleMaxError = s.cellHeight;
    glm::vec3 lo = g.vertices.front(), hi = g.vertices.front();
    for (const glm::vec3& v : g.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // A flat floor needs headroom above it, or the agent's height does not fit in the field. Spans end
    // on whole cells above the field's floor: starting just under one cell below the lowest vertex puts
    // that vertex's span top, and so the mesh, at the vertex's own height.
    hi.y += std::max(2.f, s.agentHeight);
    // With cells 0.2 high and the lowest vertex at 0, the field starts at -0.1998. The vertex lies
    // 0.999 cells up, its span rounds up to 1 cell, and the top lands at 0.0002. Taking off a full
    // cell would let a rounding error push the span to 2 cells.
    lo.y -= s.cellHeight * 0.999f;
    std::copy_n(&lo.x, 3, c.bmin);
    std::copy_n(&hi.x, 3, c.bmax);
    // Needs the finished bounds and the cell size. Only x and z count here, so the padding on y
    // does not change the grid.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Triangles whose normal points down are turned over: the floor is walkable from above either way.
std::vector<int> UpFacingTriangles(const NavGeometry& g) {
    std::vector<int> tris = g.triangles;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec3 a = g.vertices[tris[i]], b = g.vertices[tris[i + 1]], c = g.vertices[tris[i + 2]];
        // For a (0,0,0), b (1,0,0), c (0,0,1) the cross product's y is -1, so b and c trade places
        // and it becomes 1. Without this the slope test would reject the triangle.
        if (glm::cross(b - a, c - a).y < 0.f) std::swap(tris[i + 1], tris[i + 2]);
    }
    return tris;
}

// Later steps index the vertices unchecked, so every index must be in range: with 3 vertices, an
// index of 3 fails.
bool ValidTriangles(const NavGeometry& g) {
    if (g.vertices.empty() || g.triangles.empty() || g.triangles.size() % 3 != 0) return false;
    const int n = static_cast<int>(g.vertices.size());
    return std::all_of(g.triangles.begin(), g.triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

// Voxelises the walkable triangles and keeps the spans an agent can stand on.
HeightfieldPtr Rasterize(rcContext& ctx, const NavGeometry& g, const rcConfig& c) {
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return nullptr;
    const std::vector<int> tris = UpFacingTriangles(g);
    const int nt = static_cast<int>(tris.size() / 3);
    const int nv = static_cast<int>(g.vertices.size());
    // The marking call only sets triangles that are flat enough. Steeper ones keep the null area,
    // and are still rasterised as solid that nobody can stand on.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    const float* verts = &g.vertices.front().x;
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *hf, c.walkableClimb)) return nullptr;
    // No ledge filter: the lane's rim is its edge already, and the erosion keeps agents a radius from it.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    // Runs after the low obstacles were made walkable, so those spans must also have enough clear
    // cells above them.
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    return hf;
}

// The erosion keeps agents a radius from the lane's edges; obstacles are cut out after it, grown by
// the radius on x and z, since the erosion does not reach around holes cut into the middle.
CompactPtr Compact(rcContext& ctx, rcHeightfield& hf, const NavGeometry& g, const rcConfig& c,
                   const NavBuildSettings& s) {
    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, hf, *chf)) return nullptr;
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return nullptr;
    const glm::vec3 grow(s.agentRadius, 0.f, s.agentRadius);
    for (const NavBox& box : g.obstacles) {
        // A box of size (2, 1, 2) with radius 0.5 gets half extents (1.5, 0.5, 1.5). The height is
        // not grown, and abs keeps lo below hi for a negative size.
        const glm::vec3 half = glm::abs(box.size) * 0.5f + grow;
        const glm::vec3 lo = box.center - half, hi = box.center + half;
        rcMarkBoxArea(&ctx, &lo.x, &hi.x, RC_NULL_AREA, *chf);
    }
    // Must follow the erosion and the boxes, because distances are measured to the edges of what
    // is still walkable. The regions are then grown from this field; their 0 means no border, as
    // there is a single tile.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea)) return nullptr;
    return chf;
}

NavTileData Pack(rcPolyMesh& pm, rcPolyMeshDetail& dm, const rcConfig& c, const NavBuildSettings& s) {
    // Polygons of another area keep flag 0. The vector may die with this call, since Detour copies
    // its input into the tile.
    std::vector<unsigned short> flags(pm.npolys, 0);
    for (int i = 0; i < pm.npolys; ++i) {
        if (pm.areas[i] == RC_WALKABLE_AREA) flags[i] = NavMeshBuilder::kWalkFlag;
    }
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = flags.data();
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    // These three are world units from the settings, not the cell counts held in the rcConfig.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    std::copy_n(pm.bmin, 3, p.bmin);
    std::copy_n(pm.bmax, 3, p.bmax);
    // The polygon vertices are stored in cells; Detour needs both sizes and the lower bound to
    // place them in the world.
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    NavTileData out;
    if (!dtCreateNavMeshData(&p, &bytes, &size)) return out;
    out.bytes.reset(bytes);
    out.size = size;
    out.polyCount = pm.npolys;
    return out;
}

}  // namespace

NavTileData NavMeshBuilder::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    ENGINE_FAIL_IF_V(!ValidTriangles(geometry), {}, "no valid walkable triangles");
    ENGINE_FAIL_IF_V(!ValidSettings(settings), {}, "cell sizes and agent height must be positive");
    // False turns off Recast's own log and timers; failures are reported by the checks below.
    rcContext ctx(false);
    const rcConfig c = MakeConfig(geometry, settings);
    HeightfieldPtr hf = Rasterize(ctx, geometry, c);
    ENGINE_FAIL_IF_V(!hf, {}, "rasterising the walkable triangles failed");
    CompactPtr chf = Compact(ctx, *hf, geometry, c, settings);
    // The compact field stands on its own, so the heightfield's memory is released before the next
    // stages allocate.
    hf.reset();
    ENGINE_FAIL_IF_V(!chf, {}, "building the walkable regions failed");
    ContoursPtr cset(rcAllocContourSet());
    ENGINE_FAIL_IF_V(!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset), {},
                     "tracing the region contours failed");
    PolyMeshPtr pm(rcAllocPolyMesh());
    ENGINE_FAIL_IF_V(!pm || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pm), {}, "building polygons failed");
    // Recast counts an empty polygon mesh as success, so this case needs its own check and
    // message.
    ENGINE_FAIL_IF_V(pm->npolys == 0, {}, "nothing walkable is left once the agent radius {} is taken off",
                     settings.agentRadius);
    DetailPtr dm(rcAllocPolyMeshDetail());
    // Samples heights from the compact field, which is why chf has to live this long.
    ENGINE_FAIL_IF_V(!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm),
                     {}, "building the detail mesh failed");
    NavTileData data = Pack(*pm, *dm, c, settings);
    ENGINE_FAIL_IF_V(!data, {}, "packing the navigation tile failed");
    return data;
}

}  // namespace engine
