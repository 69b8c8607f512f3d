// Scene components filling the frame, headless on the NullRenderer: what each camera sees, pass
// order, material overrides, screen projection and particle clean-up.
#include "GraphicsTest.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/TrailRenderer.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Runs on a NullRenderer and keeps a pointer to it, so a test can check both the passes built for
// the last frame and what the renderer drew or still holds. Graphics owns the renderer.
class SceneRendering : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        null_ = &UseNullRenderer();
    }
    // Throws for an index past the last pass, which fails the test at once. The pass belongs to
    // the last frame, so fetch it again after Frames.
    static const CameraPass& Pass(size_t i) { return Graphics::LastFrame().passes.at(i); }
    NullRenderer* null_ = nullptr;
};

TEST_F(SceneRendering, CameraDrawsEnabledRenderersOfActiveObjectsOnItsLayers) {
    Camera* camera = MakeCamera("Camera", {0, 0, -10});
    // Bit n of the mask stands for layer n, so this camera sees layers 0 and 3.
    camera->SetCullingMask((1 << 0) | (1 << 3));
    MeshRenderer* seen = MakeMesh("Seen", "Cube", {0, 0, 0}, 0);
    MakeMesh("OtherLayer", "Cube", {1, 0, 0}, 5);
    MakeMesh("Layer3", "Sphere", {2, 0, 0}, 3);
    GameObject* parent = GameObject::Create("Parent");
    // The child is enabled and on a visible layer; only its inactive parent hides it.
    MeshRenderer* child = MakeMesh("Child", "Cube", {3, 0, 0}, 0, parent->GetTransform());
    MeshRenderer* disabled = MakeMesh("Disabled", "Cube", {4, 0, 0}, 0);
    parent->SetActive(false);
    disabled->SetEnabled(false);
    GameObject* doomed = MakeMesh("Doomed", "Cube", {5, 0, 0}, 0)->GetGameObject();
    Destroy(doomed);  // stays until the frame ends, but is not drawn in it

    Frames(1);
    ASSERT_EQ(Graphics::LastFrame().passes.size(), 1u);
    // Of six meshes two are left: one is on layer 5, one under an inactive parent, one disabled
    // and one about to be destroyed.
    ASSERT_EQ(Pass(0).meshes.size(), 2u);
    EXPECT_EQ(Pass(0).meshes[0].model, seen->GetTransform()->LocalToWorldMatrix());
    EXPECT_EQ(Pass(0).meshes[1].mesh, Graphics::PrimitiveMesh(PrimitiveType::Sphere));
    EXPECT_EQ(null_->FramesDrawn(), 1);
    EXPECT_EQ(null_->VisibleMeshes(0).size(), 2u);

    parent->SetActive(true);
    disabled->SetEnabled(true);
    // Layer 31 is the highest bit of the mask, which the -1 set further down must include.
    child->GetGameObject()->SetLayer(31);
    Frames(1);
    EXPECT_EQ(Pass(0).meshes.size(), 3u) << "the child moved to a layer the camera does not see";
    // All bits are set, so the meshes on layers 5 and 31 join the three drawn before; the
    // destroyed one is gone by now.
    camera->SetCullingMask(-1);
    Frames(1);
    EXPECT_EQ(Pass(0).meshes.size(), 5u);
    camera->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Graphics::LastFrame().passes.empty());
}

TEST_F(SceneRendering, RendererOverridesLeaveTheSharedMaterialUnchanged) {
    // LoadFromText returns a more general pointer, so the cast also checks that the text really
    // produced a Material.
    auto material = std::dynamic_pointer_cast<Material>(Resources::LoadFromText(
        "Materials/Shared",
        R"({"type": "Material", "color": [1, 0, 0, 1], "emissionColor": "#00FF00", "textureOffset": [0.5, 0],
            "lit": false, "transparent": true})"));
    ASSERT_NE(material, nullptr);
    MakeCamera("Camera", {0, 0, -10});
    MeshRenderer* a = MakeMesh("A", "Cube", {0, 0, 0});
    MeshRenderer* b = MakeMesh("B", "Cube", {1, 0, 0});
    a->SetSharedMaterial(material);
    b->SetSharedMaterial(material);
    // Overrides are set on a alone; b shares the same material object and would show any change
    // that leaked into it.
    a->SetColor({0, 0, 1, 1});
    // Black must count as an override of the material's green and not as a value left unset.
    a->SetEmissionColor({0, 0, 0, 1});
    a->SetTextureOffset({0.25f, 0.75f});

    Frames(1);
    EXPECT_EQ(material->color, glm::vec4(1, 0, 0, 1));
    // A colour written with six hex digits gets an alpha of 1.
    EXPECT_EQ(material->emissionColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(material->textureOffset, glm::vec2(0.5f, 0));
    const MeshDraw& drawA = Pass(0).meshes[0];
    const MeshDraw& drawB = Pass(0).meshes[1];
    EXPECT_EQ(drawA.color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(drawA.emission, glm::vec3(0));
    EXPECT_EQ(drawA.uvOffset, glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(drawB.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(drawB.emission, glm::vec3(0, 1, 0));
    EXPECT_EQ(drawB.uvOffset, glm::vec2(0.5f, 0));
    EXPECT_FALSE(drawB.lit);
    EXPECT_TRUE(drawB.transparent);

    // With the blue override gone, a shows the material's red again.
    a->ClearOverrides();
    EXPECT_EQ(a->Color(), material->color);
}

TEST_F(SceneRendering, ComponentsReadTheirFieldsFromTemplates) {
    Resources::LoadFromText("Materials/Plain", R"({"type": "Material", "color": "#336699"})");
    // Mask 6 is bits 1 and 2, so the camera sees the layers of both Ball and Odd, and Odd can be
    // missing from the pass only because of its mesh.
    Resources::LoadFromText("Templates/Stage", R"({
        "type": "Template", "name": "Stage",
        "components": [{"type": "Camera", "fieldOfView": 40, "depth": 2, "cullingMask": 6, "tag": "MainCamera",
                        "clearFlags": 1}],
        "children": [
          {"name": "Ball", "layer": 2, "components": [{"type": "MeshRenderer", "mesh": "Sphere",
                                                      "material": "Materials/Plain"}]},
          {"name": "Odd", "layer": 1, "components": [{"type": "MeshRenderer", "mesh": "Teapot"}]},
          {"name": "Sun", "transform": {"rotation": [90, 0, 0]},
           "components": [{"type": "Light", "color": [1, 0.5, 0, 1], "intensity": 2}]}
        ]})");
    LogCapture log;
    GameObject* stage = Instantiate(Resources::Load<Template>("Templates/Stage"));
    ASSERT_NE(stage, nullptr);
    // An unknown mesh name is logged but does not stop the rest of the template from being built.
    EXPECT_TRUE(log.Contains("Teapot"));
    // Has no MainCamera tag, so Main must pass it over, and its default depth gives a pass that
    // comes before the stage's.
    MakeCamera("Other", {0, 0, 0});

    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetGameObject(), stage);
    EXPECT_FLOAT_EQ(main->FieldOfView(), 40);
    EXPECT_EQ(main->ClearFlags(), CameraClearFlags::Depth);

    Frames(1);
    ASSERT_EQ(Graphics::LastFrame().passes.size(), 2u);
    const CameraPass& pass = Pass(1);  // depth 2 draws after the other camera's 0
    // Clearing depth alone keeps the colours already drawn by the pass before it.
    EXPECT_FALSE(pass.clearColorBuffer);
    EXPECT_TRUE(pass.clearDepth);
    ASSERT_EQ(pass.meshes.size(), 1u) << "the unknown mesh draws nothing";
    EXPECT_EQ(pass.meshes[0].mesh, Graphics::PrimitiveMesh(PrimitiveType::Sphere));
    // 0x99 is 153, so the blue expected from the material's "#336699" is 153 / 255 = 0.6.
    EXPECT_NEAR(pass.meshes[0].color.b, 0x99 / 255.0f, 1e-3f);
    EXPECT_EQ(pass.light.color, glm::vec3(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(pass.light.intensity, 2);
    EXPECT_NEAR(pass.light.direction.y, -1.0f, 1e-4f) << "pitched 90 degrees down, the light shines down";
}

TEST_F(SceneRendering, WorldToScreenPointAndScreenPointToRayAgree) {
    struct Case {
        glm::vec3 position;
        glm::vec3 euler;
    };
    // No rotation, a downward pitch from a raised position, pitch with yaw, and yaw with roll, so
    // a mistake in one axis or in the rotation order shows up.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}}, {{0, 5, -10}, {30, 0, 0}}, {{3, 1, 2}, {-10, 135, 0}},
                          {{0, 0, 0}, {0, -90, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "camera at y/euler " << c.position.y << " " << c.euler.y);
        Camera* camera = MakeCamera("Camera", c.position, c.euler);
        const Transform* t = camera->GetTransform();
        // A point straight ahead must land in the middle of the screen, at (320, 240), with z
        // giving its distance of 7 in world units.
        const glm::vec3 ahead = t->Position() + t->Forward() * 7.0f;
        const glm::vec3 p = camera->WorldToScreenPoint(ahead);
        EXPECT_NEAR(p.x, kWidth / 2.0f, 1e-2f);
        EXPECT_NEAR(p.y, kHeight / 2.0f, 1e-2f);
        EXPECT_NEAR(p.z, 7.0f, 1e-4f);
        // Origin bottom-left: right of the view is larger x, above is larger y.
        const glm::vec3 upRight = camera->WorldToScreenPoint(ahead + t->Right() + t->Up());
        EXPECT_GT(upRight.x, kWidth / 2.0f);
        EXPECT_GT(upRight.y, kHeight / 2.0f);

        const Ray centre = camera->ScreenPointToRay({kWidth / 2.0f, kHeight / 2.0f});
        EXPECT_NEAR(glm::dot(centre.direction, t->Forward()), 1.0f, 1e-4f);
        const Ray corner = camera->ScreenPointToRay({upRight.x, upRight.y});
        // Each point on the ray through a pixel projects back to that pixel; 20 units along is a
        // different depth from the point that gave the pixel.
        const glm::vec3 back = camera->WorldToScreenPoint(corner.GetPoint(20.0f));
        EXPECT_NEAR(back.x, upRight.x, 1e-2f);
        EXPECT_NEAR(back.y, upRight.y, 1e-2f);
        // Removed at once, so that cameras do not pile up from case to case.
        DestroyImmediate(camera->GetGameObject());
    }
}

// One far sphere spans 10 pixels of the 480-pixel screen and 44 of a 2048-pixel render texture:
// each camera draws it in the detail its own pixels call for.
TEST_F(SceneRendering, RoundMeshDetailFollowsThePixelsOfEachCamerasTarget) {
    MakeCamera("Screen", {0, 0, -10});
    Camera* preview = MakeCamera("Preview", {0, 0, -10});
    auto texture = std::make_shared<RenderTexture>(2048, 2048);
    ASSERT_TRUE(texture->Create());
    preview->SetTargetTexture(texture);
    MakeMesh("Far", "Sphere", {0, 0, 30});
    Frames(1);
    ASSERT_EQ(Graphics::LastFrame().passes.size(), 2u);
    // The preview was made second but comes first, because cameras with a render texture draw
    // before the screen.
    EXPECT_EQ(Pass(0).viewHeight, 2048);
    EXPECT_EQ(Pass(0).meshes.at(0).mesh, Graphics::PrimitiveMesh(PrimitiveType::Sphere, PrimitiveDetail::Low));
    EXPECT_EQ(Pass(1).viewHeight, kHeight);
    EXPECT_EQ(Pass(1).meshes.at(0).mesh, Graphics::PrimitiveMesh(PrimitiveType::Sphere, PrimitiveDetail::Tiny));
}

TEST_F(SceneRendering, RenderTextureCamerasDrawBeforeTheScreen) {
    Camera* screen = MakeCamera("Screen", {0, 0, -10});
    // By depth alone the screen at -5 would draw before the preview at 10, so the order checked
    // below can only come from the target.
    screen->SetDepth(-5);
    Camera* preview = MakeCamera("Preview", {100, 0, -10});
    preview->SetDepth(10);
    auto texture = std::make_shared<RenderTexture>(256, 128);
    ASSERT_TRUE(texture->Create());
    ASSERT_TRUE(null_->IsAlive(texture->Handle()));
    ASSERT_TRUE(null_->IsAlive(texture->ColorTexture()));
    preview->SetTargetTexture(texture);
    // The aspect follows the texture, 256 / 128 = 2, and not the 640 x 480 screen.
    EXPECT_FLOAT_EQ(preview->Aspect(), 2.0f);

    Frames(1);
    ASSERT_EQ(Graphics::LastFrame().passes.size(), 2u);
    EXPECT_EQ(Pass(0).target, texture->Handle());
    EXPECT_TRUE(Pass(1).target.IsNone());

    // Copied before Release, so the renderer can still be asked about the old handle afterwards.
    const RenderTextureHandle handle = texture->Handle();
    texture->Release();
    EXPECT_FALSE(null_->IsAlive(handle));
    EXPECT_TRUE(texture->ColorTexture().IsNone());
    // The preview camera still points at the released texture; its pass is left out and does not
    // fall back to the screen.
    Frames(1);
    ASSERT_EQ(Graphics::LastFrame().passes.size(), 1u) << "a released target is skipped";
    EXPECT_TRUE(Pass(0).target.IsNone());

    LogCapture log;
    // A width of zero makes Create fail and log the size.
    RenderTexture empty(0, 64);
    EXPECT_FALSE(empty.Create());
    EXPECT_TRUE(log.Contains("0 x 64"));
}

TEST_F(SceneRendering, ParticleSystemWithDestroyStopActionRemovesItsObjectWhenDone) {
    // Built detached, so the system has its fields from the JSON before it awakes and starts to
    // play.
    GameObject* go = GameObject::CreateDetached("Burst");
    auto* particles = go->AddComponent<ParticleSystem>();
    // With an emission rate of 0 the burst at time 0 is the only source, which makes the count
    // exactly 8.
    ASSERT_TRUE(FromJson(R"({"duration": 0.2, "looping": false, "emissionRate": 0, "lifetime": 0.5,
                             "bursts": [{"time": 0, "count": 8}], "stopAction": 1})",
                         *particles));
    MakeCamera("Camera", {0, 0, -10});
    go->GetTransform()->SetParent(nullptr);  // attach: created, activated, plays on awake
    // The object will be deleted by the engine, and a Ref then reads as none where the raw pointer
    // would dangle.
    Ref<GameObject> alive(go);
    ASSERT_TRUE(particles->IsPlaying());

    Frames(6);  // 0.1 s
    ASSERT_TRUE(alive);
    EXPECT_EQ(particles->ParticleCount(), 8u);
    EXPECT_EQ(Pass(0).billboards.size(), 8u);
    // 36 frames in all make 0.6 s, past both the 0.2 s of emission and the 0.5 s that the
    // particles live.
    Frames(30);  // 0.6 s: emission over and the particles dead
    EXPECT_FALSE(alive);

    // Without the stop action the object stays.
    GameObject* keep = GameObject::Create("Keep");
    auto* kept = keep->AddComponent<ParticleSystem>();
    kept->SetLooping(false);
    kept->Play();
    // 150 frames are 2.5 s, which leaves half a second to spare after cycle and particles.
    Frames(150);  // a default cycle of 1 s, then particles of 1 s
    EXPECT_FALSE(kept->IsAlive());
    EXPECT_FALSE(keep->IsDestroyRequested());
}

// A line's material tints and textures it with the material's current sheet frame; its sorting
// layer and order place it among the lines, and a name that is no layer draws in Default.
TEST_F(SceneRendering, LineMaterialAndSortingReachTheStrip) {
    MakeCamera("Camera", {0, 0, -10});
    auto material = std::make_shared<Material>();
    material->color = {1, 0.5f, 0, 1};
    material->textureScale = {0.5f, 0.125f};
    auto* front = GameObject::Create("Front")->AddComponent<LineRenderer>();
    front->SetPositions({{0, 0, 0}, {0, 1, 0}});
    front->SetSharedMaterial(material);
    front->SetSortingLayerName("Foreground");
    front->SetSortingOrder(500);
    // Opened before the bad layer name is set, so that its message is caught.
    LogCapture log;
    auto* plain = GameObject::Create("Plain")->AddComponent<LineRenderer>();
    plain->SetPositions({{0, 0, 0}, {1, 0, 0}});
    plain->SetSortingLayerName("Overlay");
    EXPECT_EQ(plain->SortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains("not a sorting layer"));
    // Set after the material was given to the line, so the strip must read the offset when the
    // frame is built.
    material->textureOffset = {0.5f, 0.25f};  // the sheet steps on the material itself
    Frames(1);
    ASSERT_EQ(Pass(0).lines.size(), 2u);
    const LineStrip& strip = Pass(0).lines[0];
    EXPECT_EQ(strip.startColor, glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(strip.uvScale, glm::vec2(0.5f, 0.125f));
    EXPECT_EQ(strip.uvOffset, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(strip.sortingLayer, 1);
    EXPECT_EQ(strip.sortingOrder, 500);
    // Strips are stored in creation order, and the draw order is a list of indices: the line in
    // Default (1) is drawn first and the one in Foreground (0) on top of it.
    EXPECT_EQ(LineDrawOrder(Pass(0).lines), (std::vector<uint32_t>{1, 0}));
    EXPECT_TRUE(DrawsOverBillboards(strip));
    EXPECT_FALSE(DrawsOverBillboards(Pass(0).lines[1]));
}

TEST_F(SceneRendering, LinesAndTrailsBecomeStrips) {
    MakeCamera("Camera", {0, 0, -10});
    GameObject* holder = GameObject::Create("Line");
    holder->GetTransform()->SetPosition({10, 0, 0});
    auto* line = holder->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    line->SetWidths(0.5f, 0.1f);
    // Points are now relative to the holder, so (0, 1, 0) with the holder at x = 10 becomes (10,
    // 1, 0) in the strip.
    line->SetUseWorldSpace(false);
    line->SetPosition(7, {1, 1, 1});  // out of range: ignored

    GameObject* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    // A trail grows from movement over time, so the object moves half a unit and a frame is run at
    // each step.
    for (int i = 0; i < 10; ++i) {
        mover->GetTransform()->SetPosition({0, 0, i * 0.5f});
        Frames(1);
    }
    ASSERT_EQ(Pass(0).lines.size(), 2u);
    const LineStrip& strip = Pass(0).lines[0];
    EXPECT_EQ(strip.points[1], glm::vec3(10, 1, 0)) << "local points follow the object";
    EXPECT_FLOAT_EQ(strip.startWidth, 0.5f);
    EXPECT_GE(Pass(0).lines[1].points.size(), 2u);
    mover->GetTransform()->SetPosition({0, 0, 0});
    Frames(60);  // every point older than the trail's time
    // Only the LineRenderer's strip is left, since a trail with fewer than two points has no
    // segment to draw.
    EXPECT_EQ(Pass(0).lines.size(), 1u);
    EXPECT_LE(trail->PointCount(), 1u);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A headless run with nobody looking builds no frame, while the scene itself runs on.
TEST_F(GraphicsTest, ARendererThatKeepsNoFramesIsGivenNone) {
    // Constructed with false, this renderer keeps no frames, so none is built for it although the
    // scene has a camera and a mesh.
    auto renderer = std::make_unique<NullRenderer>(false);
    NullRenderer& null = *renderer;
    Graphics::SetRenderer(std::move(renderer));
    MakeCamera("Camera", {0, 0, -10});
    MakeMesh("Cube", "Cube", {0, 0, 0});
    Frames(2);
    EXPECT_TRUE(Graphics::LastFrame().passes.empty());
    EXPECT_EQ(null.FramesDrawn(), 0);
    // The same scene under a renderer that keeps frames gives a pass again, so the empty result
    // above came from the renderer. This replaces the first renderer, so null is read before it.
    UseNullRenderer();
    Frames(1);
    EXPECT_EQ(Graphics::LastFrame().passes.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
