// GlRenderer on a hidden offscreen window (llvmpipe): pixels checked at sample points.
#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

// The window, the projection and the pixel lookups share this size; At relies on rows being
// exactly kW pixels long.
constexpr int kW = 320, kH = 240;
const glm::vec4 kSky{0.1f, 0.2f, 0.4f, 1.0f};

struct Rgba {
    int r, g, b, a;
};

// Every test runs on a desktop GL 3.3 context and again on GLES 3.0: the shaders must serve both.
class GlRendering : public ::testing::TestWithParam<GlFlavor> {
protected:
    void SetUp() override {
        WindowOptions o;
        o.width = kW;
        o.height = kH;
        o.hidden = true;
        o.resizable = false;
        o.gles = GetParam() == GlFlavor::Gles30;
        window_ = Window::Create(o);
        // The renderer needs the window's GL context, so it is made second and only if there is a
        // window. If either fails the test is skipped, so a machine without GL does not report
        // failures.
        if (window_) renderer_ = GlRenderer::Create();
        if (!window_ || !renderer_)
            GTEST_SKIP() << "GL did not start (needs SDL_VIDEODRIVER=offscreen with Mesa EGL)";
        // Had the window come up with the other flavour, both runs would test the same shaders and
        // one context would go unchecked.
        ASSERT_EQ(window_->Flavor(), GetParam());
        cube_ = renderer_->CreateMesh(Primitives::Cube());
        quad_ = renderer_->CreateMesh(Primitives::Quad());
    }
    void TearDown() override {
        renderer_.reset();  // before its context goes
        window_.reset();
    }

    // Draws one frame and returns its pixels (rows top-down).
    std::vector<uint8_t> Render(const RenderFrame& frame) {
        renderer_->BeginFrame(kW, kH);
        renderer_->Draw(frame);
        renderer_->EndFrame();
        // Read before the swap, because the contents of a back buffer are not guaranteed
        // afterwards.
        std::vector<uint8_t> pixels = renderer_->ReadPixels();
        window_->Swap();
        return pixels;
    }
    static Rgba At(const std::vector<uint8_t>& p, int x, int y) {
        // Four bytes a pixel and no padding between rows: x 3, y 2 starts at byte (2 * 320 + 3) *
        // 4 = 2572. Nothing checks the range, so the point must lie inside the image.
        const uint8_t* q = &p[(size_t(y) * kW + size_t(x)) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
    // Turns the expected 0..1 colour into bytes, so 0.2 becomes 51, and compares red, green and
    // blue within the tolerance. Values above 1 are clamped first, as an 8-bit framebuffer stores
    // them. Alpha is not compared, and a fractional position is cut to its whole pixel.
    static void ExpectColor(const std::vector<uint8_t>& p, glm::vec2 at, glm::vec3 expected, const char* what,
                            int tolerance = 6) {
        Rgba c = At(p, int(at.x), int(at.y));
        glm::ivec3 e = glm::ivec3(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
        EXPECT_NEAR(c.r, e.r, tolerance) << what << " at " << at.x << "," << at.y;
        EXPECT_NEAR(c.g, e.g, tolerance) << what << " at " << at.x << "," << at.y;
        EXPECT_NEAR(c.b, e.b, tolerance) << what << " at " << at.x << "," << at.y;
    }

    static CameraPass ScenePass(glm::vec3 eye) {
        CameraPass pass;
        pass.view = glm::lookAt(eye, glm::vec3(0), glm::vec3(0, 1, 0));
        pass.projection = glm::perspective(glm::radians(50.0f), float(kW) / float(kH), 0.1f, 100.0f);
        pass.clearColor = kSky;
        return pass;
    }
    // Where a world point lands on the screen, origin top-left.
    static glm::vec2 Project(const CameraPass& pass, glm::vec3 world) {
        // Repeats on the CPU what the GPU does to a vertex: projection times view, then division
        // by w, which gives -1..1 on both axes. Y is flipped because pixel rows count downwards:
        // 0,0 lands on 160,120, and y 1 lands on row 0. The point must lie in front of the camera,
        // as w is not checked.
        glm::vec4 clip = pass.projection * pass.view * glm::vec4(world, 1.0f);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * kW, (0.5f - ndc.y * 0.5f) * kH};
    }

    // Members are destroyed in reverse order, so keeping the window first means the renderer still
    // goes before its context if TearDown has not emptied them.
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    MeshHandle cube_, quad_;
};

// The lambda puts Gl33 or Gles30 into the test names, so that a failure tells which context it
// came from.
INSTANTIATE_TEST_SUITE_P(Contexts, GlRendering, ::testing::Values(GlFlavor::Core33, GlFlavor::Gles30),
                         [](const auto& info) { return info.param == GlFlavor::Core33 ? "Gl33" : "Gles30"; });

TEST_P(GlRendering, LitCubeShowsLambertShadingPerFaceOverTheClearColour) {
    RenderFrame frame;
    // From this corner the +X, +Y and +Z faces are all in view, so one frame checks three
    // different shades.
    CameraPass pass = ScenePass({2.2f, 1.8f, 2.6f});
    pass.light = {glm::normalize(glm::vec3(-0.4f, -1.0f, -0.6f)), glm::vec3(1.0f), 0.9f};
    pass.ambient = glm::vec3(0.15f);
    const glm::vec3 albedo{0.9f, 0.3f, 0.2f};
    pass.meshes.push_back({.mesh = cube_, .color = glm::vec4(albedo, 1)});
    frame.passes.push_back(pass);

    std::vector<uint8_t> pixels = Render(frame);
    // The name differs by context so that the two runs do not overwrite each other's picture.
    std::string png = (std::filesystem::path(::testing::TempDir()) / (GetParam() == GlFlavor::Core33 ? "corvane_lit_cube_gl33.png" : "corvane_lit_cube_gles30.png")).string();
    ASSERT_TRUE(WritePng(png, pixels, kW, kH));
    Image image = LoadImageFile(png);
    ASSERT_EQ(image.width, kW);
    // PNG is lossless, so the bytes must come back unchanged. The colours below are then read from
    // the loaded image.
    ASSERT_EQ(image.rgba, pixels);

    // Works out the expected colour: albedo times the sum of ambient and diffuse light, the latter
    // being the cosine between the normal and the way to the light, times the intensity. For the
    // top face the cosine is about 0.81, so diffuse is 0.73, the sum 0.88 and red 0.9 * 0.88 =
    // 0.79. The max leaves a face turned away with ambient light alone.
    auto shade = [&](glm::vec3 normal) {
        float diffuse = std::max(glm::dot(normal, -pass.light.direction), 0.0f) * pass.light.intensity;
        return albedo * (pass.ambient + glm::vec3(diffuse));
    };
    ExpectColor(image.rgba, {3, 3}, glm::vec3(kSky), "background");
    ExpectColor(image.rgba, Project(pass, {0, 0.5f, 0}), shade({0, 1, 0}), "top face");
    ExpectColor(image.rgba, Project(pass, {0.5f, 0, 0}), shade({1, 0, 0}), "+X face");
    ExpectColor(image.rgba, Project(pass, {0, 0, 0.5f}), shade({0, 0, 1}), "+Z face");
    EXPECT_EQ(renderer_->Stats().drawCalls, 1);
    // Six faces of two triangles each; the three faces hidden from the camera are counted too.
    EXPECT_EQ(renderer_->Stats().triangles, 12);
}

// Draws of one mesh share a call whatever lies between them in the list, each with its own
// model, colour and lighting; a mirrored one (its own call, wound the other way) still shows its
// outside, lit from the right side, and a stretched one keeps its normals.
TEST_P(GlRendering, RepeatedMeshesDrawTogetherEachWithItsOwnLook) {
    RenderFrame frame;
    CameraPass pass = ScenePass({0, 5, 6});
    // The light falls straight down at full strength, so an upward face gets 1 + 0.2 = 1.2 times
    // its colour, and 0.5 becomes 0.6.
    pass.light = {glm::vec3(0, -1, 0), glm::vec3(1.0f), 1.0f};
    pass.ambient = glm::vec3(0.2f);
    // Scales first and moves afterwards, so x is the world position whatever the scale, even a
    // mirroring one.
    auto at = [](float x, glm::vec3 scale) { return glm::scale(glm::translate(glm::mat4(1), {x, 0, 0}), scale); };
    pass.meshes.push_back({.mesh = cube_, .model = at(-1.5f, {1, 1, 1}), .color = {0.5f, 0, 0, 1}});
    pass.meshes.push_back({.mesh = quad_, .model = at(0, {1, 1, 1}) * glm::translate(glm::mat4(1), {0, 0, 3}),
                           .color = {1, 1, 1, 1}, .lit = false});
    // If the normals went through this uneven scale without being brought back to length 1, the
    // diffuse part would change and the top would miss the expected 0.6.
    pass.meshes.push_back({.mesh = cube_, .model = at(0, {0.6f, 2, 0.6f}), .color = {0, 0.5f, 0, 1}});
    pass.meshes.push_back({.mesh = cube_, .model = at(1.5f, {-1, 1, 1}), .color = {0, 0, 0.5f, 1},
                           .emission = {0.2f, 0, 0}});
    frame.passes.push_back(pass);
    std::vector<uint8_t> p = Render(frame);
    ExpectColor(p, Project(pass, {-1.5f, 0.5f, 0}), {0.6f, 0, 0}, "red top, lit from above");
    ExpectColor(p, Project(pass, {0, 1.0f, 0}), {0, 0.6f, 0}, "stretched green top");
    ExpectColor(p, Project(pass, {1.5f, 0.5f, 0}), {0.2f, 0, 0.6f}, "mirrored blue top with its emission");
    ExpectColor(p, Project(pass, {0, 0, 3}), {1, 1, 1}, "the quad between them in the list");
    EXPECT_EQ(renderer_->Stats().drawCalls, 3) << "two cubes, the mirrored cube, the quad";
    EXPECT_EQ(renderer_->Stats().triangles, 3 * 12 + 2);
}

TEST_P(GlRendering, UnlitEmissiveAndBlendedDrawsMixAsExpected) {
    RenderFrame frame;
    CameraPass pass = ScenePass({0, 0, 3});
    glm::mat4 left = glm::translate(glm::mat4(1), {-0.7f, 0, 0});
    glm::mat4 right = glm::translate(glm::mat4(1), {0.7f, 0, 0});
    pass.meshes.push_back({.mesh = quad_, .model = left, .color = {0.2f, 0.2f, 0.2f, 1}, .emission = {0.5f, 0, 0},
                           .lit = false});
    pass.meshes.push_back({.mesh = quad_, .model = right, .color = {1, 1, 1, 0.5f}, .lit = false, .transparent = true});
    frame.passes.push_back(pass);
    std::vector<uint8_t> p = Render(frame);
    // Emission is added to the unlit colour: red is 0.2 + 0.5 = 0.7, while green and blue stay at
    // 0.2.
    ExpectColor(p, Project(pass, {-0.7f, 0, 0}), {0.7f, 0.2f, 0.2f}, "emission adds to the colour");
    // Alpha 0.5 takes half of the white and half of the sky behind it, so red is (0.1 + 1) * 0.5 =
    // 0.55.
    ExpectColor(p, Project(pass, {0.7f, 0, 0}), (glm::vec3(kSky) + glm::vec3(1)) * 0.5f, "half-transparent white");
}

// Textured meshes show the part of the texture their uv scale and offset pick, lit or not, with
// their emission; an emission on one draw of a shared call adds to that draw only.
TEST_P(GlRendering, TexturedAndEmissiveMeshesShowTheirOwnLook) {
    std::vector<uint8_t> strip;  // red left half, green right half
    for (int i = 0; i < 8; ++i) strip.insert(strip.end(), {uint8_t(i < 4 ? 255 : 0), uint8_t(i < 4 ? 0 : 255), 0, 255});
    TextureHandle image = renderer_->CreateTexture(8, 1, strip);
    RenderFrame frame;
    CameraPass pass = ScenePass({0, 0, 4});
    // The light shines straight at the quads as the camera sees them, so the cosine is 1 and lit
    // colours are multiplied by 1.2. Emission comes on top unscaled: the first quad has red 0.5 *
    // 1.2 = 0.6 and blue 0.25.
    pass.light = {glm::vec3(0, 0, -1), glm::vec3(1.0f), 1.0f};
    pass.ambient = glm::vec3(0.2f);
    auto at = [](float x) { return glm::scale(glm::translate(glm::mat4(1), {x, 0, 0}), glm::vec3(0.7f)); };
    // The centre of a quad has u 0.5, so a scale of 0.5 samples at 0.25, in the red half. The next
    // draw adds an offset of 0.5 and samples at 0.75, in the green half. Both points lie two
    // texels from a change of colour, so filtering cannot mix red and green there.
    pass.meshes.push_back({.mesh = quad_, .model = at(-1.2f), .color = {0.5f, 0.5f, 0.5f, 1},
                           .emission = {0, 0, 0.25f}, .texture = image, .uvScale = {0.5f, 1.0f}});
    pass.meshes.push_back({.mesh = quad_, .model = at(-0.4f), .emission = {0.3f, 0, 0}, .texture = image,
                           .uvScale = {0.5f, 1.0f}, .uvOffset = {0.5f, 0.0f}, .lit = false});
    pass.meshes.push_back({.mesh = quad_, .model = at(0.4f), .color = {0, 0.5f, 0, 1}});
    pass.meshes.push_back({.mesh = quad_, .model = at(1.2f), .color = {0, 0, 0.5f, 1}, .emission = {0.3f, 0, 0}});
    frame.passes.push_back(pass);
    std::vector<uint8_t> p = Render(frame);
    ExpectColor(p, Project(pass, {-1.2f, 0, 0}), {0.6f, 0, 0.25f}, "lit red half with its emission");
    ExpectColor(p, Project(pass, {-0.4f, 0, 0}), {0.3f, 1, 0}, "unlit green half with its emission");
    ExpectColor(p, Project(pass, {0.4f, 0, 0}), {0, 0.6f, 0}, "lit green, no emission");
    ExpectColor(p, Project(pass, {1.2f, 0, 0}), {0.3f, 0, 0.6f}, "lit blue with its emission, in the same call");
    EXPECT_EQ(renderer_->Stats().drawCalls, 3) << "the two textured quads, the two untextured ones";
    renderer_->ReleaseTexture(image);
}

TEST_P(GlRendering, UiQuadAndTextDrawOverTheScene) {
    RenderFrame frame;
    frame.passes.push_back(ScenePass({2, 2, 3}));
    frame.passes[0].meshes.push_back({.mesh = cube_});
    frame.ui.AddQuad({10, 10, 100, 40}, {0, 1, 0, 1});
    frame.ui.AddQuad({60, 20, 100, 40}, {1, 0, 0, 0.5f});  // blends over the green and the sky
    std::vector<uint8_t> before = Render(frame);
    ExpectColor(before, {20, 20}, {0, 1, 0}, "opaque UI quad (top-left origin)", 1);
    ExpectColor(before, {80, 30}, {0.5f, 0.5f, 0}, "half red over green", 3);
    ExpectColor(before, {150, 55}, glm::vec3(kSky) * 0.5f + glm::vec3(0.5f, 0, 0), "half red over sky", 3);

    const glm::vec2 baseline{20, 200};
    // Render leaves the frame as it is, so the quads added earlier are drawn again and the second
    // picture differs from the first by the text alone.
    frame.ui.AddText("Wave 3", 24, {1, 1, 1, 1}, baseline);
    std::vector<uint8_t> after = Render(frame);
    TextMetrics m = Font::Default().Measure("Wave 3", 24);
    // Pixels changed inside the box show that the text was drawn; none outside shows that Measure
    // agrees with what the renderer draws. The box has two pixels to spare at the sides and one
    // above and below for soft glyph edges.
    int changedInBox = 0, changedOutside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Comparing red is enough: the text is white and lies over the sky, whose red is only
            // 0.1.
            bool changed = At(after, x, y).r != At(before, x, y).r;
            bool inBox = x >= baseline.x - 2 && x <= baseline.x + m.width + 2 && y >= baseline.y - m.ascent - 1 &&
                         y <= baseline.y + m.descent + 1;
            (inBox ? changedInBox : changedOutside) += changed ? 1 : 0;
        }
    EXPECT_GT(changedInBox, 100);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(renderer_->Stats().uiBatches, 1) << "untextured quads and text share the atlas";
}

TEST_P(GlRendering, ClipRectsCutQuadsAndNest) {
    RenderFrame frame;
    frame.passes.push_back(ScenePass({0, 0, 3}));
    frame.ui.PushClip({0, 0, 100, 100});
    frame.ui.PushClip({50, 50, 200, 200});  // nested: only 50..100 survives
    // Larger than the area both clips leave, so what shows of it is the shape of the clip and not
    // its own edges.
    frame.ui.AddQuad({0, 0, 300, 200}, {1, 1, 1, 1});
    frame.ui.PopClip();
    frame.ui.PopClip();
    // Lies outside both rectangles, so it appears only if the two pops have really lifted the
    // clipping.
    frame.ui.AddQuad({200, 150, 20, 20}, {1, 1, 0, 1});
    std::vector<uint8_t> p = Render(frame);
    ExpectColor(p, {75, 75}, {1, 1, 1}, "inside both clips", 1);
    ExpectColor(p, {30, 30}, glm::vec3(kSky), "outside the inner clip", 1);
    // This point is inside the inner rectangle, which runs from 50 to 250. It would turn white if
    // a nested clip replaced the outer one instead of being cut by it.
    ExpectColor(p, {150, 75}, glm::vec3(kSky), "outside the outer clip", 1);
    ExpectColor(p, {210, 160}, {1, 1, 0}, "after the pops", 1);
}

TEST_P(GlRendering, RenderTexturePassShowsUprightThroughAUiQuad) {
    RenderTextureHandle rt = renderer_->CreateRenderTexture(64, 64);
    ASSERT_TRUE(rt);
    RenderFrame frame;
    // Fill this pass in before adding the next one: adding may move the passes in memory and leave
    // the reference dangling.
    CameraPass& offscreen = frame.passes.emplace_back();
    offscreen.target = rt;
    offscreen.clearColor = {1, 0, 1, 1};
    // The view is 2 units wide and high, so a quad scaled to 2 by 1 and centred at y 0.5 covers y
    // 0 to 1, exactly half the target.
    offscreen.projection = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
    // A yellow quad over the upper half of the render texture.
    offscreen.meshes.push_back(
        {.mesh = quad_, .model = glm::scale(glm::translate(glm::mat4(1), {0, 0.5f, 0}), {2, 1, 1}),
         .color = {1, 1, 0, 1}, .lit = false});
    frame.passes.push_back(ScenePass({0, 0, 3}));
    frame.ui.AddQuad({100, 100, 64, 64}, glm::vec4(1), renderer_->ColorTexture(rt));

    std::vector<uint8_t> p = Render(frame);
    // The UI quad covers rows 100 to 164, so its halves meet at row 132. GL numbers texture rows
    // from the bottom, so without a flip the yellow and the magenta would change places.
    ExpectColor(p, {132, 110}, {1, 1, 0}, "upper half of the render texture", 2);
    ExpectColor(p, {132, 155}, {1, 0, 1}, "lower half", 2);
    ExpectColor(p, {50, 50}, glm::vec3(kSky), "screen pass untouched", 1);

    renderer_->ReleaseRenderTexture(rt);
    // Draws the same frame again, which still holds the released handles as a pass target and as
    // the quad's texture. The quad has to disappear, not turn plain white.
    std::vector<uint8_t> released = Render(frame);
    ExpectColor(released, {132, 110}, glm::vec3(kSky), "released: the quad draws nothing", 1);
}

TEST_P(GlRendering, UiQuadsBatchByTextureAndClip) {
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    TextureHandle a = renderer_->CreateTexture(4, 4, pixels);
    TextureHandle b = renderer_->CreateTexture(4, 4, pixels);
    struct Case {
        const char* name;
        int quads;
        bool alternate;
        bool clipEach;
        float spacing;  // below 30 the quads overlap their neighbours
        int batches;
    };
    // Where quads of alternating textures overlap, regrouping them would change which one is on
    // top, so ten quads stay ten batches. One pixel apart, the order no longer matters, and they
    // gather into one batch for each texture. In the last case the texture is the same throughout,
    // but six different clips still need six batches.
    for (const Case& c : {Case{"one texture", 50, false, false, 20, 1},
                          Case{"alternating textures, overlapping", 10, true, false, 20, 10},
                          Case{"alternating textures, apart", 10, true, false, 31, 2},
                          Case{"a clip each", 6, false, true, 20, 6}}) {
        RenderFrame frame;
        for (int i = 0; i < c.quads; ++i) {
            if (c.clipEach) frame.ui.PushClip({float(i * 20), 0, 20, 240});
            frame.ui.AddQuad({float(i) * c.spacing, 10, 30, 30}, glm::vec4(1), (c.alternate && i % 2) ? b : a);
            if (c.clipEach) frame.ui.PopClip();
        }
        Render(frame);
        EXPECT_EQ(renderer_->Stats().uiBatches, c.batches) << c.name;
        // The frame has no camera pass, so the UI batches are its only draw calls and both counts
        // must agree.
        EXPECT_EQ(renderer_->Stats().drawCalls, c.batches) << c.name;
    }
    renderer_->ReleaseTexture(a);
    renderer_->ReleaseTexture(b);
}

TEST_P(GlRendering, BatchingNeverChangesWhatCoversWhat) {
    // The texture is all white, so a quad shows its tint unchanged and the colours below tell
    // which quad is on top.
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    TextureHandle image = renderer_->CreateTexture(4, 4, pixels);
    RenderFrame frame;
    frame.ui.AddQuad({10, 10, 40, 40}, {1, 0, 0, 1}, image);
    frame.ui.AddQuad({30, 30, 40, 40}, {0, 1, 0, 1});         // over the red one
    frame.ui.AddQuad({50, 50, 40, 40}, {0, 0, 1, 1}, image);  // over the green: may not join red's batch
    frame.ui.AddQuad({200, 10, 20, 20}, {1, 1, 0, 1}, image); // apart from all: joins the first batch
    std::vector<uint8_t> p = Render(frame);
    ExpectColor(p, {40, 40}, {0, 1, 0}, "green over red", 1);
    ExpectColor(p, {60, 60}, {0, 0, 1}, "blue over green", 1);
    ExpectColor(p, {210, 20}, {1, 1, 0}, "the quad that moved", 1);
    // Four quads make three batches: red together with yellow, then green, then blue.
    EXPECT_EQ(renderer_->Stats().uiBatches, 3);
    renderer_->ReleaseTexture(image);
}

TEST_P(GlRendering, ReleasedMeshesAndTexturesDrawNothing) {
    MeshHandle extra = renderer_->CreateMesh(Primitives::Cube());
    TextureHandle tex = renderer_->CreateTexture(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    renderer_->ReleaseMesh(extra);
    renderer_->ReleaseTexture(tex);
    RenderFrame frame;
    frame.passes.push_back(ScenePass({2, 2, 3}));
    frame.passes[0].meshes.push_back({.mesh = extra});
    // Here the mesh is live and only the texture is stale. The whole draw is dropped rather than
    // shown without its texture, which is why the count below is 0.
    frame.passes[0].meshes.push_back({.mesh = cube_, .texture = tex});
    frame.ui.AddQuad({0, 0, 50, 50}, glm::vec4(1), tex);
    std::vector<uint8_t> p = Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 0);
    ExpectColor(p, {kW / 2, kH / 2}, glm::vec3(kSky), "nothing drawn", 1);
    // Capturing starts after the frame, so the count covers only the second release of the same
    // mesh, which must log exactly one error.
    LogCapture log;
    renderer_->ReleaseMesh(extra);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_P(GlRendering, LinesAndBillboardsFaceTheCamera) {
    RenderFrame frame;
    // The tiny z keeps the view direction from being parallel to the up vector, which would leave
    // lookAt without a sideways axis. The top of the screen is then world -Z, so the billboard at
    // z 1 appears below the line.
    CameraPass pass = ScenePass({0, 3, 0.001f});  // looking straight down
    LineStrip line;
    line.points = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    pass.lines.push_back(line);
    pass.billboards.push_back({.position = {0, 0, 1}, .size = 0.4f, .color = {0, 1, 0, 1}});
    frame.passes.push_back(pass);
    std::vector<uint8_t> p = Render(frame);
    // The colour runs evenly from x -1 to x 1. At -0.95 that is 0.05 / 2 = 0.025 of the way, which
    // leaves 0.975 red and 0.025 blue.
    ExpectColor(p, Project(pass, {-0.95f, 0, 0}), {0.975f, 0, 0.025f}, "line start colour", 8);
    ExpectColor(p, Project(pass, {0, 0, 0}), {0.5f, 0, 0.5f}, "line middle", 8);
    ExpectColor(p, Project(pass, {0, 0, 1}), {0, 1, 0}, "billboard", 2);
    // The line is 0.3 wide around z 0 and the billboard 0.4 in size around z 1, so neither may
    // reach this point. A wrong width or size would cover the sky here.
    ExpectColor(p, Project(pass, {0, 0, 0.5f}), glm::vec3(kSky), "between them", 1);
    EXPECT_EQ(renderer_->Stats().drawCalls, 1) << "untextured lines and billboards share one draw";
}

// Lines draw by sorting layer and order, not list order: a Foreground line listed first covers a
// Default line and a billboard at the same spot. A textured line shows the part of its texture that
// its uv scale and offset pick (the red or the green half of a red-green strip).
TEST_P(GlRendering, LinesDrawByTheirSortingKeyAndShowTheirTexturePart) {
    RenderFrame frame;
    CameraPass pass = ScenePass({0, 3, 0.001f});  // looking straight down
    LineStrip front;
    front.points = {{-1, 0, 0}, {1, 0, 0}};
    front.startWidth = front.endWidth = 0.3f;
    front.startColor = front.endColor = {1, 0, 0, 1};
    front.sortingLayer = 1;
    front.sortingOrder = 500;
    // Copied for its width, then turned to run along Z, so that it crosses the front line at the
    // origin, where the sorting decides which colour is seen.
    LineStrip back = front;
    back.points = {{0, 0, -1}, {0, 0, 1}};
    back.startColor = back.endColor = {0, 1, 0, 1};
    back.sortingLayer = back.sortingOrder = 0;
    std::vector<uint8_t> strip;
    for (int i = 0; i < 8; ++i) strip.insert(strip.end(), {uint8_t(i < 4 ? 255 : 0), uint8_t(i < 4 ? 0 : 255), 0, 255});
    TextureHandle image = renderer_->CreateTexture(8, 1, strip);
    LineStrip left;  // shows the red half
    left.points = {{-1, 0, 0.8f}, {1, 0, 0.8f}};
    left.startWidth = left.endWidth = 0.3f;
    left.texture = image;
    left.uvScale = {0.5f, 1.f};
    LineStrip right = left;  // and the green half
    right.points = {{-1, 0, -0.8f}, {1, 0, -0.8f}};
    right.uvOffset = {0.5f, 0.f};
    pass.lines = {front, back, left, right};
    pass.billboards.push_back({.position = {0, 0, 0}, .size = 0.2f, .color = {0, 0, 1, 1}});
    frame.passes.push_back(pass);
    std::vector<uint8_t> p = Render(frame);
    ExpectColor(p, Project(pass, {0, 0, 0}), {1, 0, 0}, "the Foreground line on top", 2);
    // At z -0.4 the front line and the billboard have ended and the right line has not begun, so
    // the green can come only from the back line.
    ExpectColor(p, Project(pass, {0, 0, -0.4f}), {0, 1, 0}, "the Default line", 2);
    // The green back line passes through this point as well, so the left line, listed after it,
    // has to cover it for red to show.
    ExpectColor(p, Project(pass, {0, 0, 0.8f}), {1, 0, 0}, "the middle of the left half", 8);
    ExpectColor(p, Project(pass, {0, 0, -0.8f}), {0, 1, 0}, "the middle of the right half", 8);
    renderer_->ReleaseTexture(image);
}

}  // namespace
}  // namespace engine
