#pragma once
// UiTest: a fresh engine world with the UI types registered, a 1920 x 1080 screen and small
// builders for canvases and boxes.
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::testing {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiTypes();
    }

    static GameObject* MakeCanvas(std::string name, Transform* parent = nullptr, bool raycaster = true) {
        GameObject* go = GameObject::CreateUI(std::move(name), parent);
        go->AddComponent<Canvas>();
        if (raycaster) go->AddComponent<GraphicRaycaster>();
        if (parent) Stretch(go);
        return go;
    }
    static RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->GetTransform()); }
    static void Stretch(GameObject* go) {
        RectOf(go)->SetAnchors({0, 0}, {1, 1});
        RectOf(go)->SetSizeDelta({0, 0});
    }
    // A box with an image, centred at `pos` (canvas units from the parent's centre).
    static GameObject* MakeBox(std::string name, GameObject* parent, glm::vec2 size, glm::vec2 pos = {0, 0}) {
        GameObject* go = GameObject::CreateUI(std::move(name), parent->GetTransform());
        RectOf(go)->SetSizeDelta(size);
        RectOf(go)->SetAnchoredPosition(pos);
        go->AddComponent<UiImage>();
        return go;
    }
    // Whether the last draw list has a quad at this rectangle (draw-list pixels, within half a pixel).
    static bool DrawsQuadAt(const UiRect& r) {
        for (const UiCommand& c : UiSystem::LastDrawList().Commands())
            if (c.type == UiCommandType::Quad && std::abs(c.rect.x - r.x) < 0.5f && std::abs(c.rect.y - r.y) < 0.5f &&
                std::abs(c.rect.width - r.width) < 0.5f && std::abs(c.rect.height - r.height) < 0.5f)
                return true;
        return false;
    }
    static Button* MakeButton(std::string name, GameObject* parent, glm::vec2 size, int& clicks) {
        GameObject* go = MakeBox(std::move(name), parent, size);
        auto* b = go->AddComponent<Button>();
        b->Clicked.Add(go, [&clicks] { ++clicks; });
        return b;
    }
};

}  // namespace engine::testing
