/*
 * Checks a renderer that records what it is given, so a test can ask afterwards what a frame held
 * and which resource calls were made. Tests create resources, keep the handles and release some of
 * them. Whether a handle is still alive then decides the outcome: a draw of a released mesh drops
 * out of the visible list, and a slot used again does not bring its old handle back. Bad input
 * gives a handle that tests false.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

std::vector<uint8_t> Pixels(int w, int h) { return std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 255); }

TEST(NullRenderer, RecordsTheFrameAndShowsOnlyLiveResourcesInOrder) {
    NullRenderer r;
    MeshHandle cube = r.CreateMesh(Primitives::Cube());
    MeshHandle quad = r.CreateMesh(Primitives::Quad());
    TextureHandle tex = r.CreateTexture(2, 2, Pixels(2, 2));
    RenderTextureHandle rt = r.CreateRenderTexture(64, 32);

    // Each pass is filled before the next one is added, because emplace_back may move the earlier
    // passes and leave the first reference dangling.
    RenderFrame frame;
    CameraPass& minimap = frame.passes.emplace_back();
    minimap.target = rt;
    minimap.meshes.push_back({.mesh = quad});
    CameraPass& main = frame.passes.emplace_back();
    main.meshes.push_back({.mesh = cube, .color = {1, 0, 0, 1}});
    main.meshes.push_back({.mesh = quad, .texture = tex});
    main.meshes.push_back({.mesh = cube, .color = {0, 0, 1, 1}});
    frame.ui.AddQuad({0, 0, 64, 32}, glm::vec4(1), r.ColorTexture(rt));

    // The frame already holds this handle in both passes, so releasing it before Draw empties pass
    // 0 and removes the middle entry of pass 1. Two cubes of 12 triangles remain, which gives the
    // 24 below.
    r.ReleaseMesh(quad);
    r.BeginFrame(320, 200);
    r.Draw(frame);
    r.EndFrame();

    ASSERT_EQ(r.LastFrame().passes.size(), 2u);
    EXPECT_EQ(r.LastFrame().passes[0].target, rt);
    EXPECT_TRUE(r.VisibleMeshes(0).empty());
    auto visible = r.VisibleMeshes(1);
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0]->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(visible[1]->color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(r.Stats().triangles, 24);
    EXPECT_EQ(r.LastFrame().ui.Commands()[0].texture, r.ColorTexture(rt));
    EXPECT_EQ(r.ReadPixels().size(), 320u * 200u * 4u);

    const auto& calls = r.Calls();
    // Two meshes, one texture, one render texture and one release make five. Drawing the frame
    // adds no entry, nor does the colour texture that comes with the render texture.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].type, ResourceCallType::CreateMesh);
    EXPECT_EQ(calls[0].triangles, 12u);
    EXPECT_EQ(calls[2].type, ResourceCallType::CreateTexture);
    EXPECT_EQ(calls[3].type, ResourceCallType::CreateRenderTexture);
    EXPECT_EQ(calls[3].width, 64);
    EXPECT_EQ(calls[4].type, ResourceCallType::ReleaseMesh);
    EXPECT_EQ(calls[4].index, quad.index);
}

TEST(NullRenderer, AReusedSlotDoesNotReviveAnOldHandle) {
    NullRenderer r;
    MeshHandle first = r.CreateMesh(Primitives::Cube());
    r.ReleaseMesh(first);
    MeshHandle second = r.CreateMesh(Primitives::Cube());
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(r.IsAlive(first));
    EXPECT_TRUE(r.IsAlive(second));

    LogCapture log;
    r.ReleaseMesh(first);  // stale: refused, the new mesh stays
    EXPECT_TRUE(r.IsAlive(second));
    EXPECT_EQ(r.Calls().back().index, 0u);
}

TEST(NullRenderer, RenderTextureColourLivesAndDiesWithIt) {
    NullRenderer r;
    RenderTextureHandle rt = r.CreateRenderTexture(16, 16);
    TextureHandle color = r.ColorTexture(rt);
    ASSERT_TRUE(r.IsAlive(color));
    LogCapture log;
    r.ReleaseTexture(color);
    EXPECT_TRUE(r.IsAlive(color)) << "only the render texture may free its colour";
    r.ReleaseRenderTexture(rt);
    EXPECT_FALSE(r.IsAlive(color));
    EXPECT_FALSE(r.ColorTexture(rt));
}

TEST(NullRenderer, LoadTextureDecodesAnImageFileOrGivesNone) {
    NullRenderer r;
    std::string path = (std::filesystem::path(::testing::TempDir()) / "corvane_null_texture.png").string();
    // Width and height differ so that swapping them would show.
    ASSERT_TRUE(WritePng(path, Pixels(3, 2), 3, 2));
    TextureHandle t = r.LoadTexture(path);
    EXPECT_TRUE(r.IsAlive(t));
    EXPECT_EQ(r.Calls().back().width, 3);
    EXPECT_EQ(r.Calls().back().height, 2);
    LogCapture log;
    EXPECT_FALSE(r.LoadTexture("no/such/image.png"));
    EXPECT_TRUE(log.Contains("no/such/image.png"));
}

TEST(NullRenderer, BadResourcesAreRefusedWithALogLine) {
    NullRenderer r;
    LogCapture log;
    EXPECT_FALSE(r.CreateMesh(Mesh{}));
    // 4 x 4 pixels at four bytes each need 64 bytes, but this buffer holds only 16.
    EXPECT_FALSE(r.CreateTexture(4, 4, Pixels(2, 2)));
    EXPECT_FALSE(r.CreateRenderTexture(0, 16));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

}  // namespace
}  // namespace engine
